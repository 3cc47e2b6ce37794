/*
 * Runs the real start scene and Home and checks what must survive scene changes, days and stacked
 * popups: unlocks, daily gifts, freezes, rewards and ratings. Start registers the scenes and
 * popups, relaunches with the given services and waits until Home is there. After that the tests
 * tap buttons by name, and RevisitHome loads Home again, on a later day if asked.
 */
#include "ads/api.h"
#include "engine/platform/device.h"
#include "engine/platform/url.h"
#include "engine/routine/time.h"
#include "engine/ui/button.h"
#include "game/config/game_config.h"
#include "game/config/unlock_lists.h"
#include "game/home/home_menu.h"
#include "game/start/gdpr_popup.h"
#include "game/start/scene_load_manager.h"
#include "kit/screens/canvas_manager.h"
#include "player/game_data.h"
#include "scenes/home_scene.h"
#include "scenes/popups.h"
#include "scenes/start_scene.h"
#include "support/test_ad_fixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The real start scene and Home, for what a driver script cannot reach or see.
class ShellTest : public TestAdFixture {
protected:
    // The options are set in the constructor, before the engine is launched. A fixed date keeps
    // the gifts of a day independent of the real calendar.
    ShellTest() {
        options.now = DateTime::Parse("2027-01-05T10:00:00");
        options.lockstep = true;
    }

    void Start(std::string_view services = "{}") {
        RegisterStartScene();
        RegisterHomeScene();
        RegisterPopups();
        // An empty stage is enough, as these tests only need the scene's name to be loadable.
        Scenes::Register(SceneLoadManager::nameSceneGameBeat, [](Object&) {});
        Relaunch(services);
        Scenes::Load(SceneLoadManager::nameSceneSpl);
        ASSERT_TRUE(RunUntil([] { return HomeMenu::IsInstanceValid(); }));
        Settle();
    }

    void TapAndWait(std::string_view name) {
        Tap(name);
        RunSeconds(0.5);
    }

    void RevisitHome(int daysLater = 0) {
        // The date moves before Home loads, so Home already sees the new day as it is built.
        Calendar::SetNow(Calendar::Now().AddDays(daysLater));
        SceneLoadManager::Instance()->LoadSceneHome();
        RunSeconds(0.5);
    }
};

TEST_F(ShellTest, OnlyTheFreeCharactersOfTheTableAreUnlocked) {
    Start(R"({"remoteConfig": {"ItemBeatCharacterConfig": {"listItemBeatCharacter": [
        {"Id": 7, "RewardAdCount": 0}, {"Id": 8, "RewardAdCount": 1}, {"Id": 99, "RewardAdCount": 0}]}}})");
    // 7 is free and becomes unlocked, 8 costs an ad and does not. 99 is free too, but is no
    // character of the table and must not slip into the list.
    EXPECT_THAT(GameData::Instance()->ListCharacterBeatUnlockedID(), ElementsAre(7));
    // 9 is not in the remote list at all and must not ask for an ad.
    for (const int id : {7, 8, 9})
        EXPECT_EQ(GameConfig::Instance()->IsCharacterBeatRewardAd(id, AnalyticID::GameModeName::beat_normal),
                  id == 8);
}

TEST_F(ShellTest, ADaysGiftWaitsForItsClaimHoweverOftenHomeIsVisited) {
    Start();
    EXPECT_FALSE(Active("btnClaim"));
    TapAndWait("btnDailyReward");
    TapAndWait("btnClaim");
    EXPECT_THAT(GameData::Instance()->ListClaimReward(), ElementsAre(-1, 0, 1));
    RevisitHome();
    EXPECT_FALSE(Active("btnClaim"));

    for (int visit = 0; visit < 8; ++visit) {
        // The comparison gives 1 on even visits and 0 on odd ones, so eight visits span four days.
        // Still only one gift is waiting afterwards.
        RevisitHome(visit % 2 == 0);
        ASSERT_TRUE(Active("btnClaim")) << visit;
    }
    // Index 2 is the number that the coming claim adds to the list.
    const DataRewardItem third = GameConfig::Instance()->dataReward.data.at(2);
    ASSERT_EQ(third.stateUnlock, StateUnlock::Horror);
    EXPECT_THAT(UnlockLists::Of(third.type, StateUnlock::Horror), Not(Contains(third.ID)));
    TapAndWait("btnClaim");
    EXPECT_THAT(GameData::Instance()->ListClaimReward(), ElementsAre(-1, 0, 1, 2));
    EXPECT_THAT(UnlockLists::Of(third.type, StateUnlock::Horror), Contains(third.ID));
    // The gift opens the item for its own mode and not for the other one.
    EXPECT_THAT(UnlockLists::Of(third.type, StateUnlock::Nomal), Not(Contains(third.ID)));
}

TEST_F(ShellTest, StackedGuardsFreezeTheGameUntilTheLastIsGone) {
    Start(R"({"consentRequired": true, "remoteConfig": {"StoreConfig": {"ListVersion": ["99"]}}})");
    Device::SetNetworkReachable(false);
    // Losing and regaining the focus makes the game notice that the network is gone, which puts a
    // further guard on top of the consent form.
    engine->SetFocused(false);
    engine->SetFocused(true);
    TapAndWait("btnConsent");
    EXPECT_TRUE(GDPRPopup::isUserSubjectToGDPR);
    RevisitHome();
    EXPECT_EQ(Time::Scale(), 0) << "a change of scene must not thaw the game under a guard";

    // The network is still off, so this retry cannot clear the guard; the one after the network's
    // return does.
    TapAndWait("retryButton");
    Device::SetNetworkReachable(true);
    TapAndWait("retryButton");
    EXPECT_FALSE(Active("retryButton"));
    // The guard with laterBtn is still up, so the end of the others must not set the time scale
    // back to 1.
    EXPECT_EQ(Time::Scale(), 0);
    TapAndWait("laterBtn");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ShellTest, AVideoThatEndsAfterItsPopupIsGoneStillOpensTheStageForGood) {
    Start(R"({"adAutoCloseSeconds": 4})");
    for (const char* button : {"btnMixBeat", "btnPlay", "btnUnlock"}) TapAndWait(button);
    // About one second into a video of four, so its popup is destroyed while the video still
    // plays.
    RevisitHome();
    EXPECT_FALSE(GameData::tutMixBeat());
    RunSeconds(5);
    // The reward arrives with no popup left to receive it and has to be stored all the same.
    EXPECT_TRUE(GameData::tutMixBeat());
    EXPECT_TRUE(HomeMenu::IsInstanceValid());
}

TEST_F(ShellTest, EitherAnswerCountsAsRatedAndFiveStarsOpenTheStore) {
    Start();
    // The number of pages is a running total: the lower rating opens none, five stars open the
    // first.
    for (const auto& [button, pages] : {std::pair("oneToFourStarBtn", 0u), std::pair("fiveStarBtn", 1u)}) {
        GameData::Instance()->SetRated(false);
        CanvasManager::Instance()->Push(eUIName::RatePopup);
        RunSeconds(0.5);
        TapAndWait(button);
        EXPECT_TRUE(GameData::Instance()->Rated());
        EXPECT_FALSE(Active(button));
        EXPECT_EQ(OpenedUrls().size(), pages);
    }
}
