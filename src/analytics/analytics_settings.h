#pragma once

#include <string>

#include "analytics/tracking_types.h"

namespace VantrelSDK::Runtime::Analytics {

struct AdjustSettings {
    std::string appTokenAndroid;
    std::string appTokenIos;
    REFLECT(appTokenAndroid, appTokenIos)
};

struct AppsFlyerSettings {
    std::string devKey;
    std::string appId;
    bool getConversionData = true;
    bool isDebug = false;
    bool isSandbox = false;
    REFLECT(devKey, appId, getConversionData, isDebug, isSandbox)
};

struct AppMetricaSettings {
    std::string apiKey;
    REFLECT(apiKey)
};

struct AirBridgeSettings {
    std::string appName;
    std::string appTokenAndroid;
    std::string appTokenIos;
    REFLECT(appName, appTokenAndroid, appTokenIos)
};

struct FirebaseSettings {
    REFLECT()
};

// The spreadsheet that lists the test devices. Without a service address nothing is requested.
struct TestDeviceSettings {
    // Scheme and host, without a closing slash.
    std::string serviceAddress;
    std::string spreadsheetId;
    std::string apiKey;
    REFLECT(serviceAddress, spreadsheetId, apiKey)
};

// A build's analytics settings: content/settings/VantrelAnalyticsSettings.json. Keep its keys and tokens out
// of the log.
struct QorbAnalyticsSettings {
    Types::TrackingType trackingType = Types::TrackingType::None;
    Types::MmpType mmpType = Types::MmpType::None;
    AdjustSettings adjustSettings;
    AppsFlyerSettings appsFlyerSettings;
    AppMetricaSettings appMetricaSettings;
    AirBridgeSettings airBridgeSettings;
    FirebaseSettings firebaseSettings;
    // The SDK's ad revenue also sends the revenue and impression events.
    bool UseCostCenter = true;
    TestDeviceSettings testDeviceSettings;
    REFLECT(trackingType, mmpType, adjustSettings, appsFlyerSettings, appMetricaSettings, airBridgeSettings,
            firebaseSettings, UseCostCenter, testDeviceSettings)

    Types::TrackingType GetTrackingType() const { return trackingType; }
    Types::MmpType GetMmpType() const { return mmpType; }
};

}  // namespace VantrelSDK::Runtime::Analytics
