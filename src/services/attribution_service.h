#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/assets/reflect.h"
#include "engine/scene/signal.h"

using AttributionValues = std::map<std::string, std::string>;

REFLECT_ENUM(MediationNetwork, GoogleAdMob, IronSource, ApplovinMax, Custom);

struct AttributionAdRevenue {
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::Custom;
    std::string currency;
    double revenue = 0;
};

struct AttributionConsent {
    bool subjectToGdpr = false;
    std::optional<bool> dataUsage;
    std::optional<bool> adsPersonalization;
    std::optional<bool> adStorage;
    REFLECT(subjectToGdpr, dataUsage, adsPersonalization, adStorage)
};

// Hears where the installation, and each opening through a link, came from. The data are JSON texts.
class ConversionListener {
public:
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;

protected:
    ~ConversionListener() = default;
};

// Hears how store purchases were validated, and adds parameters to the reports of their revenue.
class PurchaseListener {
public:
    using Ids = std::vector<std::string>;

    virtual void didReceivePurchaseRevenueValidationInfo(const std::string& validationInfo) = 0;
    virtual void didReceivePurchaseRevenueError(const std::string& error) = 0;
    virtual AttributionValues PurchaseRevenueAdditionalParametersForProducts(const Ids& products,
                                                                             const Ids& transactions) = 0;
    virtual AttributionValues PurchaseRevenueAdditionalParametersStoreKit2ForProducts(
        const Ids& products, const Ids& transactions) = 0;

protected:
    ~PurchaseListener() = default;
};

struct PurchaseConnectorOptions {
    enum class Store { Google, Apple };

    Store store = Store::Google;
    int storeKitVersion = 1;
    bool sandbox = false;
    bool logSubscriptions = false;
    bool logInAppPurchases = false;
    bool validate = false;
};

// The attribution partner, which ties installations and revenue to the campaigns that brought them.
// Everything here happens on the main thread; a listener is called only while its `life` lasts.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void SetDebug(bool debug) = 0;
    // Whether the consent string that the consent form leaves on the device is passed on.
    virtual void CollectConsentString(bool collect) = 0;
    // The listener may be null.
    virtual void Init(const std::string& devKey, const std::string& appId, ConversionListener* listener,
                      Lifetime life) = 0;
    virtual void ObservePurchases(const PurchaseConnectorOptions& options, PurchaseListener& listener,
                                  Lifetime life) = 0;
    virtual void SetConsent(const AttributionConsent& consent) = 0;
    virtual void Start() = 0;

    virtual std::string DeviceId() const = 0;
    virtual void SendEvent(const std::string& name, const AttributionValues& values) = 0;
    virtual void LogAdRevenue(const AttributionAdRevenue& revenue, const AttributionValues& parameters) = 0;
    // The service's own log, which is written in debug mode.
    virtual void DebugLog(const std::string& source, const std::string& text) = 0;

    // The status codes of the server's answers to the start and to events.
    Signal<int> requestResponse;
    Signal<int> inAppResponse;
};
