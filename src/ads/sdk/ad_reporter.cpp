/*
 * Hands the adapters' reports to TrackingManager, one call for each. Nothing is stored or compared
 * here, so a step reported twice is handed on twice.
 */
#include "ads/sdk/ad_reporter.h"

#include "analytics/sdk_tracking_manager.h"
#include "engine/routine/time.h"

namespace VantrelSDK::Runtime::Ad::Managers {

using Analytics::TrackingManager;
using Analytics::TrackingParam;

void AdReporter::OnAdPaid(AdNetworkType adMediation, AdTypes adFormat, double revenue, Text adNetwork,
                          Text currency, Text adUnit) {
    TrackingManager::TrackAdRevenue(adMediation, adFormat, revenue, adNetwork, currency, adUnit, "none");
}

void AdReporter::TrackingAdEvent(AdNetworkType mediation, Text adNetwork, AdTypes adFormat, AdState state,
                                 Text placementName) {
    // Play mode, level, button and location are read from TrackingManager now, not when the ad was
    // requested, so a late Close carries the state the game has by then. time_event loses its
    // fraction in the cast: 12.9 goes out as 12.
    TrackingManager::LogEvent(Analytics::TrackingEvent::ads,
                              {{TrackingParam::play_mode, TrackingManager::PlayMode()},
                               {TrackingParam::ad_format, TrackingManager::GetAdFormat(adFormat)},
                               {TrackingParam::level, TrackingManager::Level()},
                               {TrackingParam::ad_network, adNetwork},
                               {"ad_state", state},
                               {"ad_button", TrackingManager::ButtonName()},
                               {TrackingParam::location, TrackingManager::Location()},
                               {TrackingParam::mediation, mediation},
                               {"time_event", static_cast<int>(Time::UnscaledNow())},
                               {TrackingParam::placement, placementName}});
}

}  // namespace VantrelSDK::Runtime::Ad::Managers
