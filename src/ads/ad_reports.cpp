/*
 * Passes ad states and revenue on to the analytics manager and turns a network's raw ad value into
 * currency units.
 */
#include "ads/ad_reports.h"

#include "services/admob_types.h"

using Tracking = TrackingManagerCustom;

void ReportAdState(Tracking::AdFormatTracking format, Tracking::AdState state,
                   Tracking::AdMediation mediation, const std::string& adNetwork) {
    Tracking::TrackingAd(format, state, mediation, 0, adNetwork);
}

void ReportAdRevenue(Tracking::AdImpressionCostCenterType type, Tracking::AdMediation mediation,
                     Tracking::AdFormatTracking format, const std::string& adNetwork,
                     const std::string& currency, double revenue) {
    Tracking::TrackingAdImpresstionCostCenter(type, mediation, format, adNetwork, currency, revenue);
    // Takes the revenue before the network and currency, unlike the call above.
    Tracking::TrackingAdRevenueCostcenter(mediation, format, revenue, adNetwork, currency);
}

double RevenueOf(const AdValue& value) {
    // Casting before dividing keeps the fraction: 2,500 gives 0.0025.
    return static_cast<double>(value.Value) / 1'000'000;
}
