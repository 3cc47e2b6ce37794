#include "engine/platform/url.h"
#include "game/config/game_config.h"
#include "game/config/unlock_lists.h"
#include "kit/screens/canvas_manager.h"
#include "player/game_data.h"
#include "scenes/game_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using PopupsTest = GameTest;

TEST_F(PopupsTest, ADaysGiftWaitsForItsClaimHoweverOftenHomeIsVisited) {
    StartAtHome();
    EXPECT_FALSE(FindActive("btnClaim"));
    Drive("tap btnDailyReward\ntap btnClaim");
    EXPECT_THAT(GameData::Instance()->ListClaimReward(), ElementsAre(-1, 0, 1));
    RevisitHome();
    EXPECT_FALSE(FindActive("btnClaim"));

    for (int visit = 0; visit < 8; ++visit) {
        RevisitHome(visit % 2 == 0);
        ASSERT_TRUE(FindActive("btnClaim")) << visit;
    }
    const DataRewardItem third = GameConfig::Instance()->dataReward.data.at(2);
    ASSERT_EQ(third.stateUnlock, StateUnlock::Horror);
    EXPECT_THAT(UnlockLists::Of(third.type, StateUnlock::Horror), Not(Contains(third.ID)));
    Drive("tap btnClaim");
    EXPECT_THAT(GameData::Instance()->ListClaimReward(), ElementsAre(-1, 0, 1, 2));
    EXPECT_THAT(UnlockLists::Of(third.type, StateUnlock::Horror), Contains(third.ID));
    EXPECT_THAT(UnlockLists::Of(third.type, StateUnlock::Nomal), Not(Contains(third.ID)));
}

TEST_F(PopupsTest, ClosingTheGiftsByHandCallsOffTheTimedClose) {
    StartAtHome();
    Drive("tap btnDailyReward\ntap btnClaim\ntap btnClose\ntap btnDailyReward\nwait 3");
    EXPECT_TRUE(FindActive("DailyReward"));
}

TEST_F(PopupsTest, EitherAnswerCountsAsRatedAndFiveStarsOpenTheStore) {
    StartAtHome();
    for (const auto& [button, pages] : {std::pair("oneToFourStarBtn", 0u), std::pair("fiveStarBtn", 1u)}) {
        GameData::Instance()->SetRated(false);
        CanvasManager::Instance()->Push(eUIName::RatePopup);
        Drive("tap " + std::string(button) + "\nwait 0.5");
        EXPECT_TRUE(GameData::Instance()->Rated());
        EXPECT_FALSE(FindActive(button));
        EXPECT_EQ(OpenedUrls().size(), pages);
    }
}

}  // namespace
