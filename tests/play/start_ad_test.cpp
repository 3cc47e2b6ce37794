/*
 * Plays the game by script under different ad settings and checks which start ad shows and that
 * play then goes on. The settings reach the game as a services file, filled in from a JSON
 * template or taken from the resources; the result is read from the script's run, its output and
 * the ad events it recorded. A table of branches is run through three ad outcomes, so a change in
 * how the start ad is chosen shows up as a failing row.
 */
#include <fmt/core.h>

#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "play/play_test.h"
#include "player/game_data.h"

namespace {

class StartAdTest : public PlayTest {
protected:
    // Every gate is open. `startAd` is the members of ApiInfor that choose the start ad.
    Options With(const char* manager, const char* ads, const char* startAd) const {
        // Doubled braces come out of fmt as single ones. `startAd` lands after a trailing comma,
        // so it must hold at least one member and no braces around it, as in "ShowInterSplash": 2.
        return {"--services", ServicesFile(fmt::format(R"({{
            "mainManager": "{}", "ads": "{}",
            "remoteConfig": {{
                "ApiInfor": {{"MaxTimeWaitLoadAdsSceneStart": 3, "MaxTimeWaitLoadAppOpenSceneStart": 3, {}}},
                "NativeAdFullConfig":
                    {{"CanShow": true, "ListDayCanShow": [3], "ListIdNativeFull": ["full"]}},
                "NativeBannerConfig": {{"CanShow": true, "ListIdNativeBanner": ["banner"]}}
            }}}})",
                                                       manager, ads, startAd))};
    }
};

// Home expands its banner after 20 idle seconds of game time, which a frozen game never reaches.
constexpr const char* kPlayResumes = "until HomeMenu\nuntil TestAdExpanded\n";

TEST_F(StartAdTest, PlayResumesAfterTheAppOpenAd) {
    Play(std::string("until TestAdAppOpen\nwait 2\ntap btnCloseAd\n") + kPlayResumes,
         With("admob", "fill", R"("ShowAppOpenSplash": true)"));
}

TEST_F(StartAdTest, PlayResumesAfterAnInterstitialAndTheNativeAdBehindIt) {
    // The native ad is already there at the first close and must still be there half a second
    // later, when the second tap closes it.
    Play(std::string("until TestAdInterstitial\nuntil TestAdNativeFullScreen\ntap btnCloseAd\n"
                     "wait 0.5\nuntil TestAdNativeFullScreen\ntap btnCloseAd\n") +
             kPlayResumes,
         With("levelplay", "fill", R"("ShowInterSplash": 2)"));

    std::vector<std::string> paid;
    for (Json& event : Events("ad_revenue_sdk")) {
        paid.push_back(event["ad_platform"].AsString() + " " + event["ad_format"].AsString());
    }
    // A superset, since other ads of the run may report revenue too.
    EXPECT_THAT(paid, testing::IsSupersetOf({"ironSource interstitial", "admob rewarded_inter"}));
}

TEST_F(StartAdTest, WithAllAdsTheBannerFollowsFromHomeAndEveryAdGivesWay) {
    const std::string screen = Play(R"(
        tap btnCloseAd
        until HomeMenu
        tap btnBeatNormal
        until GameBeatMenu
        until TestAdCollapsed
        wait 30
        until TestAdExpanded
        tap btnTrending
        tap backHomeBtn
        until TestAdInterstitial
        until TestAdNativeFullScreen
        tap btnCloseAd
        tap btnCloseAd
        tap btnGuessVoice
        tap hintBtn
        until TestAdWatched
        tap btnCloseAd
        tap settingBtn
        tap closeBtn
        wait 1
        tree
    )",
                                    {"--services", Resources::Path("services/all-ads.json")})
                                   .output;
    EXPECT_THAT(screen, testing::HasSubstr("TestAdNativeBanner"));
}

TEST_F(StartAdTest, TheEditorsBannerIsLoadedAgainForHome) {
    Play("tap closeButton\nuntil HomeMenu\nuntil collapsedUI\nuntil expandedUI\ntap btnMixNomal\n",
         {"--editor", "--services", Resources::Path("services/all-ads.json")});
}

struct Branch {
    const char* name;
    // Members of ApiInfor.
    const char* choice;
    // The format and the network of the ad that it shows when there is fill.
    const char* shown;
    bool yandex = false;
    bool adsRemoved = false;
};

// Rows with both splash members set fix the precedence: AdmobAppOpen expects the app open ad, not
// the interstitial, and AdsRemoved expects nothing at all.
constexpr Branch kBranches[] = {
    {"None", R"("ShowInterSplash": 0)", ""},
    {"AdmobAppOpen", R"("ShowAppOpenSplash": true, "ShowInterSplash": 1)", "app_open admob"},
    {"YandexAppOpen", R"("ShowAppOpenSplash": true)", "app_open yandex", true},
    {"AdmobInterstitial", R"("ShowInterSplash": 1)", "interstitial admob"},
    {"LevelPlayInterstitial", R"("ShowInterSplash": 2)", "interstitial ironSource"},
    {"AdsRemoved", R"("ShowAppOpenSplash": true, "ShowInterSplash": 1)", "", true, true},
};

// GoogleTest finds this beside the type and prints the name in failures instead of raw bytes.
void PrintTo(const Branch& branch, std::ostream* out) {
    *out << branch.name;
}

class StartBranchTest : public PlayTest, public testing::WithParamInterface<Branch> {
protected:
    // Nothing in the game sells this, so it goes straight into the saves.
    void RemoveAds() const {
        // Lives no longer than this function, so the engine is gone before Play starts the game.
        const Engine engine({.dataFolder = DataFolder()});
        Scenes::KeptRoot().AddChild("GameData").Add<GameData>().SetRemoveAds(true);
    }
};

INSTANTIATE_TEST_SUITE_P(, StartBranchTest, testing::ValuesIn(kBranches),
                         [](const auto& each) { return each.param.name; });

TEST_P(StartBranchTest, LeadsHomeWithAndWithoutAnAd) {
    const Branch& branch = GetParam();
    if (branch.adsRemoved) RemoveAds();
    for (const std::string_view ads : {"no-fill", "show-fails", "fill"}) {
        // The script never closes an ad: the tap can work only once the ad has closed itself or
        // failed to show.
        Play("tap settingBtn\n",
             {"--services", ServicesFile(fmt::format(R"({{
            "mainManager": "levelplay", "ads": "{}", "adAutoCloseSeconds": 1,
            "remoteConfig": {{
                "ApiInfor": {{"LevelStartShowBanner": 99, "MaxTimeWaitLoadAdsSceneStart": 3,
                              "MaxTimeWaitLoadAppOpenSceneStart": 3, {}}},
                "YandexAdConfig": {{"ShowAppOpenYandex": {}}}
            }}}})",
                                                     ads, branch.choice, branch.yandex))});

        // Joined without a separator, so a second ad shown would break the comparison as surely as
        // a wrong one.
        std::string shown;
        for (const Json& ad : Events("ads")) {
            if (ad.At("ad_state") == "ShowSuccess")
                shown += ad.At("ad_format").AsString() + " " + ad.At("mediation").AsString();
        }
        EXPECT_EQ(shown, ads == "fill" ? branch.shown : "") << ads;
    }
}

}  // namespace
