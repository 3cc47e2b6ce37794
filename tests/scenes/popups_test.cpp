/*
 * Opens the daily gift and rating popups from Home and checks what their buttons leave in the
 * saves. The gift tests move the calendar, revisit Home or kill a writing process, then compare
 * the list of claimed days with the lists of unlocked items. A claimed day must have its item
 * unlocked, and an unclaimed one must not.
 */
#include <cstdlib>

#include "engine/platform/device.h"
#include "engine/platform/url.h"
#include "game/config/game_config.h"
#include "game/config/unlock_lists.h"
#include "game/popups/daily_reward.h"
#include "kit/screens/canvas_manager.h"
#include "player/game_data.h"
#include "player/save_game_data.h"
#include "scenes/game_test.h"
#include "support/kill_while_writing.h"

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
        // The comparison becomes 1 or 0 days, so eight visits span four days. The claim below
        // still adds day 2 alone: gifts wait their turn and are not skipped or handed out
        // together.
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
    // The claim starts a delayed close. The popup is closed by hand and reopened before it is due,
    // and must still be open after 3 s.
    Drive("tap btnDailyReward\ntap btnClaim\ntap btnClose\ntap btnDailyReward\nwait 3");
    EXPECT_TRUE(FindActive("DailyReward"));
}

// A writer claims the whole week from fresh saves, again and again, until it is killed; whatever the
// saves then say is claimed must have been granted. BOPPLET_KILLS=1000 makes a long run of it.
TEST_F(PopupsTest, AKillWhileClaimingLosesNoGift) {
    namespace SaveGameData = Vantrel::SaveData::SaveGameData;
    using Vantrel::SaveData::SaveFile;
    StartAtHome();
    // With the day moved to 6 the whole week can be claimed, which gives each kill many writes to
    // land between.
    GameData::Instance()->ChangeDayDailyReward(6);
    Drive("tap btnDailyReward\nuntil btnClaim");
    DailyReward& popup = *FindActive("DailyReward")->Get<DailyReward>();
    const std::vector<DataRewardItem>& gifts = GameConfig::Instance()->dataReward.data;
    const char* asked = std::getenv("BOPPLET_KILLS");
    // The fixed seed makes the random choices repeat from run to run.
    RandomGenerator random(7);

    for (int round = asked ? std::atoi(asked) : 40; round > 0; --round) {
        KillWhileWriting(random, 1, std::nullopt, [&](int) {
            // The marks go first, so that no mark outlives its gift.
            Files::Remove(SaveFile::PathOf(Vantrel::SaveData::eData::ListClaimReward));
            for (const std::string& path : Files::List(Device::DataFolder(), ".dat")) Files::Remove(path);
            SaveGameData::LoadAllData();
            popup.OnClickBtnClaim();
        });

        // The saves are read again from the files, since this process's memory does not show what
        // the writer got done.
        SaveGameData::LoadAllData();
        for (const int day : GameData::Instance()->ListClaimReward()) {
            // The list holds a -1 that stands for no gift and would be out of range for at().
            if (day < 0) continue;
            const DataRewardItem& gift = gifts.at(day);
            ASSERT_THAT(UnlockLists::Of(gift.type, gift.stateUnlock), Contains(gift.ID)) << "day " << day;
        }
    }
    EXPECT_EQ(Logged(Log::Level::Error, ""), 0);
}

TEST_F(PopupsTest, EitherAnswerCountsAsRatedAndFiveStarsOpenTheStore) {
    StartAtHome();
    for (const auto& [button, pages] : {std::pair("oneToFourStarBtn", 0u), std::pair("fiveStarBtn", 1u)}) {
        // The previous round left the mark set, so without this the second answer would prove
        // nothing.
        GameData::Instance()->SetRated(false);
        CanvasManager::Instance()->Push(eUIName::RatePopup);
        Drive("tap " + std::string(button) + "\nwait 0.5");
        EXPECT_TRUE(GameData::Instance()->Rated());
        EXPECT_FALSE(FindActive(button));
        EXPECT_EQ(OpenedUrls().size(), pages);
    }
}

}  // namespace
