/*
 * Checks the counters that a session tracker reports at the start of the app. Each StartAt call
 * sets the clock, relaunches and spawns the tracker, and stored preferences carry the counts from
 * one start to the next.
 */
#include "analytics/session_tracker.h"
#include "engine/platform/preferences.h"
#include "support/reports.h"
#include "support/stand_in_test.h"

namespace {

using VantrelSDK::Runtime::Analytics::SessionTracker;

class SessionTest : public StandInTest {
protected:
    // What a start at that time reports: the session twice, the active day, the weekday and the hour.
    std::string StartAt(const char* time) {
        // The clock is set before the relaunch so that the new start already sees this time.
        options.now = DateTime::Parse(time);
        Relaunch();
        SpawnWith<SessionTracker>();
        SpawnWith<SessionTracker>();  // a duplicate counts nothing
        RunFrames(3);
        const Reports reports;
        std::string reported;
        for (const char* name : {"session_in_day", "session", "active_day", "week_day"}) {
            reported += reports.Property(name).value_or("?") + " ";
        }
        return reported + reports.Values("user_behaviour", "app_open_hour").back();
    }
};

TEST_F(SessionTest, CountsStartsByCalendarDay) {
    EXPECT_EQ(StartAt("2027-01-02T10:00:00"), "1 1 0 6 10");
    EXPECT_EQ(StartAt("2027-01-02T23:50:00"), "2 2 0 6 23");
    // Only 40 minutes after the start before, but past midnight: both session counts return to 1,
    // the active day becomes 1 and the weekday goes from 6, Saturday, to 0, Sunday.
    EXPECT_EQ(StartAt("2027-01-03T00:30:00"), "1 1 1 0 0");
    EXPECT_EQ(StartAt("2027-01-09T08:00:00"), "1 1 7 6 8");
}

TEST_F(SessionTest, AnUnreadableFirstDateIsDayZero) {
    Preferences::SetString(SessionTracker::FirstOpenDateKey, "last spring");
    EXPECT_EQ(StartAt("2027-01-05T10:00:00"), "1 1 0 2 10");
}

}  // namespace
