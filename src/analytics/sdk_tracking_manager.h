#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/tracking_adapter.h"

namespace VantrelSDK::Runtime::Analytics {

// The SDK's analytics dispatcher: it hands each event to every adapter, so that none can stop another. Its
// first use sets it up from the analytics settings. Main thread only.
class TrackingManager {
public:
    using Text = std::optional<std::string>;
    using AdNetworkType = Ad::Types::AdNetworkType;
    using AdTypes = Ad::Types::AdTypes;

    REFLECT_NESTED_ENUM(AdImpressionCostCenterType, OnlyImpression, Admob, Mediation, All);

    // What ad_revenue_sdk carries, whether the SDK or the game reports it.
    struct AdRevenue {
        TrackingValue playMode;
        TrackingValue level;
        TrackingValue adFormat;
        double revenue = 0;
        std::string currency;
        TrackingValue adMediation;
        std::string adNetwork;
        TrackingValue placement;
    };

    // Null when the build has none.
    static const QorbAnalyticsSettings* Settings();
    static void AddAdapter(std::shared_ptr<TrackingAdapter> adapter);
    // The first attribution adapter is the only one. A second of the same class throws.
    static void AddMmpAdapter(std::shared_ptr<MmpAdapter> adapter);

    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, const TrackingParams& parameters);
    static void LogEvent(const std::string& eventName, TrackingList parameters);
    static void LogEvent(TrackingEvent e) { LogEvent(EnumName(e)); }
    static void LogEvent(TrackingEvent e, const TrackingParams& parameters) {
        LogEvent(EnumName(e), parameters);
    }
    static void LogEvent(TrackingEvent e, TrackingList parameters) { LogEvent(EnumName(e), parameters); }
    // An adapter's failure reaches the caller.
    static void LogMmpEvent(const std::string& eventName);

    // A level that is no integer throws; an empty one is 0.
    static void SetUserProperty(Types::UserPropertyKey key, const std::string& value);
    // The same, but an adapter's failure reaches the caller.
    static void SetUserProperty(const std::string& key, const std::string& value);

    static void TrackIAPRevenue(double revenue, const std::string& currencyCode, const std::string& productId,
                                const std::string& transactionId, const std::string& receipt);
    static void TrackAdRevenue(AdNetworkType adMediation, AdTypes adFormat, double revenue,
                               const std::string& adNetwork, const std::string& currency,
                               const std::string& adUnit, const std::string& placementName = "none");
    static std::string GetAdFormat(AdTypes adFormat);
    static void TrackingAdRevenueCostcenter(AdNetworkType adMediation, const std::string& adFormat,
                                            double revenue, const std::string& adNetwork,
                                            const std::string& currency, const std::string& placementName);
    // The mediation and the format may be in the SDK's words or in the game's.
    static void TrackingAdImpressionCostCenter(AdImpressionCostCenterType type,
                                               const TrackingValue& adMediation,
                                               const TrackingValue& adFormat, const std::string& adNetwork,
                                               const std::string& currency, double revenue);
    // With the current location.
    static TrackingParams AdRevenueParameters(const AdRevenue& paid);
    // What every impression event carries.
    static TrackingParams ImpressionParameters(const TrackingValue& adMediation,
                                               const TrackingValue& adFormat, const std::string& adNetwork,
                                               const std::string& currency, double revenue);

    // The current screen and the one before it.
    static const Text& Location();
    static const Text& Prelocation();
    static void SetLocation(Text location);

    static int Level();
    static void SetLevel(int level);
    static const Text& PlayMode();
    static void SetPlayMode(Text playMode);
    static const Text& ButtonName();
    static void SetButtonName(Text buttonName);

    // Today's starts.
    static int Session();
    // Whole days since the day of the first start.
    static int ActiveDays();
    // In local time. Sunday is 0, and the first of January 1.
    static int HourOfDay();
    static int DayOfWeek();
    static int DayOfYear();
    static int Year();
    // Reports the session's user properties.
    static void InitSession();

    // Starts the check after which a listed device's revenue events end in "_test".
    static void SetTestDevice();

private:
    struct State;

    static State& Ready();
    static void SetUp();
    static std::string NormalizeEventName(std::string eventName);
    static void Dispatch(const std::string& eventName, const auto&... parameters);
    static void NoteUserProperty(const std::string& key, const std::string& value);
};

}  // namespace VantrelSDK::Runtime::Analytics
