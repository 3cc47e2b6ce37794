/*
 * Checks the names and fields of the events sent by the custom tracking functions and by the
 * component that calls them. Screen events depend on shared state: a current location and the one
 * before it, which opening a screen moves forward after the event has been built. Level, play mode
 * and time are read from live game objects and the clock, so a test sets these up before the call
 * that should report them.
 */
#include "analytics/tracking_game_screen.h"
#include "analytics/tracking_manager_custom.h"
#include "engine/routine/time.h"
#include "engine/ui/button.h"
#include "player/game_data.h"
#include "player/play_mode.h"
#include "support/reports.h"
#include "support/stand_in_test.h"

namespace {

using Track = TrackingManagerCustom;
using AnalyticID::GameModeName;
using testing::ElementsAre;
using enum Track::ScreenName;

class VocabularyTest : public StandInTest {
protected:
    // The two frames let events held since before start-up land; without them the reports would be
    // read too soon.
    Reports Sent() {
        RunFrames(2);
        return Reports();
    }

    // Each screen event as "button state opened closed location prelocation mode".
    std::vector<std::string> Screens() {
        std::vector<std::string> rows;
        for (const Json& event : Sent().Events("game_screen")) {
            std::string row = event.At("button").AsString();
            for (const char* key :
                 {"state", "screen_open", "screen_close", "location", "prelocation", "play_mode"}) {
                row += " " + event.At(key).AsString();
            }
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(VocabularyTest, ScreenEventsReportTheHistoryAsItStoodBefore) {
    // With no history yet, location and prelocation are the lower-case "none". A screen passed as
    // None is written "None".
    Track::TrackingGameScreenAutoOpen(MenuHome);
    SpawnWith<PlayMode>().gameMode = GameModeName::guess_voice;
    Track::TrackingGameScreenButtonClick(Track::ButtonName::BtnSettingHome, PopupSetting);
    // A click that opens no screen still reports the history, PopupSetting after MenuHome, but
    // leaves it as it is.
    Track::TrackingGameScreenButtonClick(Track::ButtonName::BtnMusicSetting);
    Track::TrackingGameScreenAutoOpen(None);
    EXPECT_THAT(Screens(), ElementsAre("None Show MenuHome None none none none",
                                       "BtnSettingHome Click PopupSetting MenuHome MenuHome none guess_voice",
                                       "BtnMusicSetting Click None None PopupSetting MenuHome guess_voice",
                                       "None Show None PopupSetting PopupSetting MenuHome guess_voice"));
    // Opening None did not move the history either, or the previous location would now be
    // PopupSetting.
    EXPECT_EQ(Track::GetPreLocation(), MenuHome);
}

// The button's component sends its Show event while MenuHome is current. PopupRate then opens
// elsewhere and becomes the location, yet the later click still reports MenuHome as the screen it
// closes, because the component kept it from the start.
TEST_F(VocabularyTest, TheComponentRemembersTheScreenThatItFirstClosed) {
    Track::SetLocation(MenuHome);
    Object& button = Spawn([](Object& object) {
        object.Add<Button>();
        auto& tracker = object.Add<TrackingGameScreen>();
        tracker.buttonName = Track::ButtonName::BtnSettingHome;
        tracker.screenOpen = PopupSetting;
        tracker.isTrackingShowButton = true;
    });
    SpawnWith<TrackingGameScreen>([](TrackingGameScreen& tracker) { tracker.screenOpen = PopupRate; });
    RunFrames();
    button.Get<Button>()->onClick.Emit();
    EXPECT_THAT(Screens(), ElementsAre("BtnSettingHome Show None None MenuHome none none",
                                       "None Show PopupRate MenuHome MenuHome none none",
                                       "BtnSettingHome Click PopupSetting MenuHome PopupRate MenuHome none"));
    EXPECT_EQ(Track::GetLocation(), PopupSetting);
}

TEST_F(VocabularyTest, AdEventsCarryTheLevelAndWholeUnscaledSeconds) {
    SpawnWith<GameData>().SetCurrentLevel(4);
    // With game time frozen, the 2.9 seconds pass only on the unscaled clock. They are reported as
    // 2, so the fraction is cut off and not rounded.
    const Hold frozen = Time::Freeze();
    RunSeconds(2.9);
    // The state 40 has no name in the enum and is sent as the text "40". The amount 7.5 does not
    // appear among the event's fields.
    Track::TrackingAd(Track::AdFormatTracking::rewarded, static_cast<Track::AdState>(40),
                      Track::AdMediation::yandex, 7.5, "net", GameModeName::beat_horror,
                      Track::ButtonName::BtnAdsTutMix);
    EXPECT_THAT(Sent().Events("ads"), ElementsAre(Json::Parse(R"({
        "play_mode": "beat_horror", "level": 4, "ad_format": "rewarded", "ad_network": "net",
        "ad_state": "40", "ad_button": "BtnAdsTutMix", "location": "none", "mediation": "yandex",
        "time_event": 2})")));
}

TEST_F(VocabularyTest, EachImpressionTypeSendsItsEvents) {
    for (int type = 0; type <= 4; ++type) {
        // The type doubles as the value, so each amount in the reports tells which type sent it.
        Track::TrackingAdImpresstionCostCenter(static_cast<Track::AdImpressionCostCenterType>(type),
                                               Track::AdMediation::admob, Track::AdFormatTracking::banner,
                                               "net", "USD", type);
    }
    const Reports sent = Sent();
    // Type 0 sends the plain event alone, 1 adds the admob one, 2 the mediation one and 3 both.
    // Type 4 sends none of them, and the last event is therefore the admob one of type 3.
    EXPECT_THAT(sent.Values("ad_impression", "value"), ElementsAre("0.0", "1.0", "2.0", "3.0"));
    EXPECT_THAT(sent.Values("ad_impression_admob", "value"), ElementsAre("1.0", "3.0"));
    EXPECT_THAT(sent.Values("ad_impression_mediation", "value"), ElementsAre("2.0", "3.0"));
    EXPECT_EQ(sent.EventNames().back(), "ad_impression_admob");
}

}  // namespace
