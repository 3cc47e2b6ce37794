/*
 * Plays levels by posting events to a GameManager and checks what comes of them in the log, the
 * saved player data and the analytics reports. The fixture spawns the player data and the tracking
 * before the manager, which begins a play on its start, so a test opens with a game already
 * running.
 */
#include "game/game_manager.h"

#include "analytics/tracking_manager.h"
#include "player/game_data.h"
#include "support/reports.h"
#include "support/stand_in_test.h"

using AnalyticID::GamePlayState;
using testing::ElementsAre;

class GameManagerTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        player = SpawnWith<GameData>();
        SpawnWith<Vantrel::Analytics::TrackingManager>();
        RunSeconds(1);
        manager = SpawnWith<GameManager>([](GameManager& made) { made.playOnStart = true; });
        RunFrames();
    }

    Ref<GameData> player;
    Ref<GameManager> manager;
};

TEST_F(GameManagerTest, APlayThroughEndsOnceAndItsPopupComesLater) {
    // Only the first event ends the play. The later ones must not add a popup, a count or a level.
    for (const EventID event : {EventID::Lose, EventID::Lose, EventID::Victory}) PostEvent(manager, event);
    // The popup is due 3 s after the end: none at 2.9 s, one at 3.1 s.
    RunSeconds(2.9);
    EXPECT_EQ(Logged("Popup)"), 0);
    RunSeconds(0.2);
    EXPECT_EQ(Logged("Popup)"), 1);
    EXPECT_EQ(Logged("LosePopup"), 1);
    EXPECT_EQ(player->CurrentLevel(), 1);

    manager->PlayGame();
    PostEvent(manager, EventID::Victory);
    RunSeconds(3.1);
    EXPECT_EQ(Logged("VictoryPopup"), 1);
    EXPECT_EQ(player->CurrentLevel(), 2);
    const LevelPlayInfoData& level = player->GetLevelPlayInfoData(1);
    // Both plays were of level 1, which is read by number because the victory has moved the player
    // on to level 2. Its start event is still reported only once.
    EXPECT_THAT((std::array{level.playCount, level.loseCount, level.victoryCount}), ElementsAre(2, 1, 1));
    EXPECT_THAT(Reports().Values("game_end", "state"), ElementsAre("lose", "victory"));
    EXPECT_EQ(Reports().Events("Lv_Start_1").size(), 1u);
}

TEST_F(GameManagerTest, OneReviveIsOfferedAndTheNextFallLoses) {
    manager->CheckRevive();
    // Asking again while the offer stands opens no second popup. Once the revive is used, the next
    // check loses at once.
    manager->CheckRevive();
    RunFrames(2);
    EXPECT_EQ(Logged("RevivePopup"), 1);
    manager->Revive();
    EXPECT_EQ(manager->gameplayStatus, GamePlayState::playing);
    manager->CheckRevive();
    EXPECT_EQ(manager->gameplayStatus, GamePlayState::lose);
}
