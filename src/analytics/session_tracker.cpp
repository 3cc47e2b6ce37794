/*
 * Turns an app start into stored per-day counts, written first, and then into analytics calls, so
 * the saved values are up to date before the session opens.
 */
#include "analytics/session_tracker.h"

#include "analytics/sdk_tracking_manager.h"
#include "core/count_up.h"
#include "engine/platform/preferences.h"
#include "engine/routine/calendar.h"

namespace VantrelSDK::Runtime::Analytics {

void SessionTracker::OnStart() {
    if (Instance() != this) return;
    TrackSessionStart();
    TrackingManager::InitSession();
    TrackingManager::LogEvent(TrackingEvent::user_behaviour,
                              {{TrackingParam::app_open_hour, TrackingManager::HourOfDay()}});
}

void SessionTracker::TrackSessionStart() {
    const std::string today = Calendar::Now().Format("%Y-%m-%d");
    if (!Preferences::Has(FirstOpenDateKey)) Preferences::SetString(FirstOpenDateKey, today);
    // Compared before the next line stores today, or each start would count as a repeat; a start
    // on a new date puts the count back to 1.
    const bool sameDay = Preferences::GetString(LastSessionDateKey) == today;
    Preferences::SetString(LastSessionDateKey, today);
    Preferences::SetInt(SessionCountKey, sameDay ? CountUp(Preferences::GetInt(SessionCountKey)) : 1);
    Preferences::Save();
}

}  // namespace VantrelSDK::Runtime::Analytics
