#pragma once

#include <string>

#include "analytics/tracking_manager_custom.h"

struct AdValue;

// What every network tells analytics.

// The network's name in a report made before any network has answered.
inline const std::string kNoAdNetwork = "None";

void ReportAdState(TrackingManagerCustom::AdFormatTracking format, TrackingManagerCustom::AdState state,
                   TrackingManagerCustom::AdMediation mediation, const std::string& adNetwork = kNoAdNetwork);

// The impression events of that type, then the revenue event.
void ReportAdRevenue(TrackingManagerCustom::AdImpressionCostCenterType type,
                     TrackingManagerCustom::AdMediation mediation,
                     TrackingManagerCustom::AdFormatTracking format, const std::string& adNetwork,
                     const std::string& currency, double revenue);

// In whole units of its currency.
double RevenueOf(const AdValue& value);
