/*
 * Drives the game's own tracking facade and the screen component through engine events such as
 * focus, clicks and toggles, and reads the resulting events back from the reports. StartFacade
 * spawns the manager and runs three frames, after which calls are reported directly. Player data
 * is spawned before the facade where a test expects its level or balance in the events.
 */
#include "analytics/screen_analytics.h"
#include "analytics/tracking_manager.h"
#include "engine/routine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "player/game_data.h"
#include "support/reports.h"
#include "support/stand_in_test.h"

namespace {

using namespace AnalyticID;
using testing::ElementsAre;
using Vantrel::Analytics::TrackingManager;

class FacadeTest : public StandInTest {
protected:
    TrackingManager& StartFacade() {
        auto& facade = SpawnWith<TrackingManager>();
        RunFrames(3);
        return facade;
    }
    // Losing focus gives an app_ignore event and regaining it an app_back event, both naming a
    // screen.
    void LeaveAndReturn() {
        engine->SetFocused(false);
        engine->SetFocused(true);
    }
};

TEST_F(FacadeTest, BeforeFirebaseOnlyEventsWithParametersAreHeld) {
    // The scripted start-up must replace the real one before the facade starts. Firebase then
    // stays pending until End is called, which leaves time for the two early events.
    auto& startup = Replace<StartupService, ScriptedStartup>();
    auto& facade = StartFacade();
    facade.TrackEvent("too early");
    facade.TrackEvent("held back", {{"missing", nullptr}});
    startup.End(DependencyStatus::Available);
    facade.TrackEvent("on time");
    // The event without parameters is lost, and the one with a null parameter is kept. The held
    // name keeps its space, while the one sent directly loses it.
    EXPECT_THAT(Reports().EventNames(), ElementsAre("held back", "ontime"));
}

TEST_F(FacadeTest, FocusEventsNameTheLastScreenOrAnAdJustShown) {
    auto& facade = StartFacade();
    LeaveAndReturn();
    // Enabling and then disabling the component sends "open" and "close". The screen is remembered
    // after it has closed, so "home" is still the name used at the end.
    SpawnWith<ScreenAnalytics>([](ScreenAnalytics& screen) {
        screen.trackingType = ScreenAnalytics::TrackingType::Screen;
        screen.screenID = ScreenID::home;
    }).SetEnabled(false);
    // Game time stands still, so the period in which the ad's name is used must run on unscaled
    // time. At 1.9 seconds the focus events say "reward"; at 2.1 seconds the last one says "home"
    // again.
    const Hold frozen = Time::Freeze();
    facade.ShowAdsEvent(static_cast<int>(AdsType::rewarded));
    RunSeconds(1.9);
    LeaveAndReturn();
    RunSeconds(0.2);
    engine->SetFocused(false);

    const Reports reports;
    EXPECT_THAT(reports.Values("game_screen", "button"), ElementsAre("open", "close"));
    EXPECT_THAT(reports.Values("app_ignore", "screen"), ElementsAre("spl", "reward", "home"));
    EXPECT_THAT(reports.Values("app_back", "screen"), ElementsAre("spl", "reward"));
}

TEST_F(FacadeTest, AButtonAndAToggleReportEachUse) {
    SpawnWith<GameData>().SetCurrentLevel(4);
    StartFacade();
    Object& control = Spawn([](Object& object) {
        object.Add<Button>();
        object.Add<Toggle>();
        auto& analytics = object.Add<ScreenAnalytics>();
        analytics.screenID = ScreenID::setting;
        analytics.buttonID = ButtonID::music;
    });
    RunFrames();
    control.Get<Button>()->onClick.Emit();
    control.Get<Toggle>()->SetIsOn(true);
    // The toggle is already on, so this second call changes nothing and sends nothing. One click
    // and one change give the two expected events.
    control.Get<Toggle>()->SetIsOn(true);
    const Json expected = Json::Parse(R"({"screen": "setting", "button": "music", "level": 4})");
    EXPECT_THAT(Reports().Events("game_screen"), ElementsAre(expected, expected));
}

// A first play, loss or skip sends a general event and then one with the level in its name, such
// as level_start followed by Lv_Start_beat_horror_3. A loss carries a reason and success "False";
// a skip has no reason and counts as success "True". The game_end event has the mode in its name
// and therefore not in its fields.
TEST_F(FacadeTest, TheLevelFunnelNamesItsEventsByModeAndLevel) {
    auto& facade = StartFacade();
    facade.TrackLevelFirstPlay(3, GameModeName::beat_horror);
    facade.TrackLevelFirstLose(7);
    facade.TrackLevelFirstSkip(8);
    facade.TrackGamePlay(GamePlayEvent::game_end, 7, GameModeName::guess_voice,
                         {{"state", GamePlayState::lose}});

    const Reports reports;
    EXPECT_THAT(reports.EventNames(),
                ElementsAre("level_start", "Lv_Start_beat_horror_3", "level_end", "Lv_Lose_7", "level_end",
                            "Lv_Skip_8", "game_end_guess_voice"));
    EXPECT_EQ(reports.Events("level_end").at(0).Dump(),
              R"({"reason":"none","level":"7","play_mode":"none","success":"False"})");
    EXPECT_EQ(reports.Events("level_end").at(1).Dump(),
              R"({"level":"8","play_mode":"none","success":"True"})");
    EXPECT_EQ(reports.Events("game_end_guess_voice").at(0).Dump(), R"({"level":"7","state":"lose"})");
}

TEST_F(FacadeTest, ResourceEventsCarryTheBalanceAndOnlyGainsABooster) {
    SpawnWith<GameData>().SetCurrency(ItemResourceType::Coin, 70);
    auto& facade = StartFacade();
    // Going through the whole enum shows that only two of the calls lead to an event. The balance
    // is the 70 held by the player, not changed by the amount of 5.
    for (const auto state : EnumValues<GameEconomyState>()) {
        facade.TrackingResourceCostCenter(state, 1, GameModeName::none, ItemResourceType::Coin, 5,
                                          LocationTracking::gameplay, TypeGet::Free,
                                          ItemResourceType::Hammer);
    }
    const Reports reports;
    EXPECT_THAT(reports.EventNames(), ElementsAre("resource_sink", "resource_source"));
    EXPECT_THAT(reports.Values("resource_sink", "balance"), ElementsAre("70"));
    EXPECT_THAT(reports.Values("resource_sink", "booster"), ElementsAre());
    EXPECT_THAT(reports.Values("resource_source", "booster"), ElementsAre("Hammer"));
}

}  // namespace
