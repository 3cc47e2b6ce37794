/*
 * Starts the game at Home, or on the way to it, and checks what can go wrong around that screen:
 * silent servers, a restart, the unlock table, and events that arrive at an awkward moment. Late
 * events are staged by running game time past them or by placing two inputs in one frame.
 */
#include <fmt/core.h>

#include "engine/assets/resources.h"
#include "engine/platform/input.h"
#include "game/config/game_config.h"
#include "game/mix/mode_mix_control.h"
#include "player/game_data.h"
#include "scenes/game_test.h"
#include "support/loopback_server.h"

namespace {

using HomeTest = GameTest;

TEST_F(HomeTest, ServersThatNeverAnswerHoldUpNeitherHomeNorTheExit) {
    LoopbackServer server;
    server.Hang("/remote");
    server.Hang("/v4/spreadsheets/list/values/A1:A100");
    Resources::Override("VantrelAnalyticsSettings",
                        Json::Parse(fmt::format(R"({{"testDeviceSettings": {{"serviceAddress": "{}",
                                                   "spreadsheetId": "list", "apiKey": "k"}}}})",
                                                server.Url(""))));
    // The options are handed over when the app is built, so this must precede the start.
    options.longestSettle = std::chrono::milliseconds(250);
    StartAtHome(fmt::format(R"({{"remoteConfigUrl": "{}"}})", server.Url("/remote")));
    EXPECT_EQ(server.Requests().size(), 2u);
    // The exit happens while the server still holds both requests open.
    engine.reset();
}

TEST_F(HomeTest, AnAppOpenedAgainRunsItsSplashBarBeforeHome) {
    for (int start = 0; start < 2; ++start) {
        Start();
        RunSeconds(2);
        EXPECT_FALSE(FindActive("HomeMenu")) << "start " << start;
        Drive("until HomeMenu");
        // Start refuses to run while an engine exists, so each round drops its own.
        engine.reset();
    }
}

TEST_F(HomeTest, OnlyTheFreeCharactersOfTheTableAreUnlocked) {
    // Id 99 is free in the table too, yet must not appear among the unlocked.
    StartAtHome(R"({"remoteConfig": {"ItemBeatCharacterConfig": {"listItemBeatCharacter": [
        {"Id": 7, "RewardAdCount": 0}, {"Id": 8, "RewardAdCount": 1}, {"Id": 99, "RewardAdCount": 0}]}}})");
    EXPECT_THAT(GameData::Instance()->ListCharacterBeatUnlockedID(), testing::ElementsAre(7));
    for (const int id : {7, 8, 9})
        EXPECT_EQ(GameConfig::Instance()->IsCharacterBeatRewardAd(id, AnalyticID::GameModeName::beat_normal),
                  id == 8);
}

TEST_F(HomeTest, HomeDoesNotSlipInAheadOfAModeThatIsOnItsWay) {
    StartAtHome();
    Drive("tap btnMixNomal\nwait 1");
    // The back key, in the frame in which the finger leaves the card.
    const Vec2 cats = CenterOf(*FindActive("btnPlay#4"));
    // Press and release are made by hand, with no frame after the release, so that the back key
    // falls into the same one.
    Input::Press(cats);
    RunFrames();
    Input::Release(cats);
    Drive("back\nwait 1");
    ASSERT_TRUE(ModeMixControl::IsInstanceValid());
    EXPECT_EQ(GameData::stateSelect, StateGame::Cat);
}

TEST_F(HomeTest, AVideoThatEndsAfterItsPopupIsGoneStillOpensTheStageForGood) {
    StartAtHome(R"({"adAutoCloseSeconds": 4})");
    Drive("tap btnMixBeat\ntap btnPlay\ntap btnUnlock\nwait 0.5");
    RevisitHome();
    EXPECT_FALSE(GameData::tutMixBeat());
    // The ad lasts 4 s, so its reward comes in this stretch, when the popup that asked for it has
    // gone with the old scene.
    RunSeconds(5);
    EXPECT_TRUE(GameData::tutMixBeat());
    EXPECT_TRUE(FindActive("HomeMenu"));
}

}  // namespace
