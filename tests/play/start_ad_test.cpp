#include <fmt/core.h>

#include "play/play_test.h"

namespace {

class StartAdTest : public PlayTest {
protected:
    // Every gate is open. `startAd` is the members of ApiInfor that choose the start ad.
    Options With(const char* manager, const char* ads, const char* startAd) const {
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
    Play(std::string("until TestAdInterstitial\nuntil TestAdNativeFullScreen\ntap btnCloseAd\n"
                     "wait 0.5\nuntil TestAdNativeFullScreen\ntap btnCloseAd\n") +
             kPlayResumes,
         With("levelplay", "fill", R"("ShowInterSplash": 2)"));

    std::vector<std::string> paid;
    for (Json& event : Events("ad_revenue_sdk")) {
        paid.push_back(event["ad_platform"].AsString() + " " + event["ad_format"].AsString());
    }
    EXPECT_THAT(paid, testing::IsSupersetOf({"ironSource interstitial", "admob rewarded_inter"}));
}

TEST_F(StartAdTest, HomeIsReachedWhenTheStartAdFails) {
    Play("tap settingBtn\n", With("admob", "no-fill", R"("ShowAppOpenSplash": true)"));
    Play("tap settingBtn\n", With("admob", "show-fails", R"("ShowInterSplash": 1)"));
    Play("tap settingBtn\n", With("levelplay", "no-fill", R"("ShowInterSplash": 2)"));
}

}  // namespace
