#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "play/play_test.h"
#include "player/game_data.h"

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class AdsPlayTest : public PlayTest {
protected:
    // Nothing in the game sells this, so it goes straight into the saves.
    void RemoveAds() const {
        const Engine engine({.dataFolder = DataFolder()});
        Scenes::KeptRoot().AddChild("GameData").Add<GameData>().SetRemoveAds(true);
    }

    // Each ad that opened, was clicked or earned: the reports of an ad's state, impression or revenue.
    std::vector<std::string> AdsSeen() const {
        std::vector<std::string> seen;
        for (const Json& report : Analytics()) {
            const Json* event = report.Find("event");
            if (!event) continue;
            const std::string& name = event->AsString();
            const Json& params = report.At("params");
            const bool shown =
                name == "ads" && (params.At("ad_state") == "ShowSuccess" || params.At("ad_state") == "Click");
            if (shown || name.starts_with("ad_impression") || name.starts_with("ad_revenue"))
                seen.push_back(name + " " + params.Dump());
        }
        return seen;
    }
};

// Twenty idle seconds open up the native banner on Home and in the Mix screen, where it would lie over the
// buttons, so each screen is left alone for longer than that before its buttons are tapped.
TEST_F(AdsPlayTest, APlayerWhoRemovedAdsSeesNoneAnywhereAndEveryTapLands) {
    RemoveAds();
    const std::string screens = Play(R"(
        until HomeMenu
        wait 25
        tree
        tap btnGuessVoice
        until GuessVoiceGameMenu
        wait 25
        tap mainBtn#3
        wait 3
        tree
        tap playAgainBtn
        wait 25
        tap backHomeBtn
        until HomeMenu
        tap btnMixNomal
        until SelectMixMonter
        wait 2
        tree
        tap btnOpenMode
        until objtutStep
        wait 25
        tap btnSelect#1
        tap btnNext
        tree
        back
        until HomeMenu
        wait 25
        tap settingBtn
    )",
                                     {"--services", Resources::Path("services/all-ads.json")})
                                    .output;
    EXPECT_THAT(screens, Not(HasSubstr("Test ad")));
    EXPECT_THAT(screens, Not(HasSubstr("immersiveSlot")));
    EXPECT_THAT(AdsSeen(), IsEmpty());
}

// The native slots ask the remove-ads flag alone: the level thresholds are for the facade's own ads.
TEST_F(AdsPlayTest, TheNativeSlotsShowWhateverLevelTheRecordsAskForTheFacadesAds) {
    const Options aboveTheLevel{"--services", ServicesFile(R"({"remoteConfig": {
        "ApiInfor": {"LevelStartShowNative": 99, "LevelStartShowPubScaleNative": 99, "LevelStartShowInter": 99},
        "NativeImmersiveConfig": {"ListNativeImmersiveAdUnitId": ["immersive"]}}})")};
    Play("tap btnMixNomal\nuntil TestAdImmersive\ntap btnHome\ntap btnGuessVoice\nuntil TestAdNative\n",
         aboveTheLevel);
}

}  // namespace
