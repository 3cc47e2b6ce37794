/*
 * Starts AppsFlyer and receives what it reports back. Init subscribes to the responses, sets up
 * the service, the purchase observer and the consent, and only then starts it and calls back. The
 * first conversion data is turned into analytics user properties, which wait for Firebase before
 * they are set. Purchase validation results and app-open attribution are only logged.
 */
#include "analytics/apps_flyer_bootstrap.h"

#include "analytics/consent_state.h"
#include "analytics/tracking_params.h"
#include "engine/assets/json.h"
#include "engine/platform/log.h"
#include "remote/firebase_remote.h"
#include "services/services.h"

namespace {

AttributionService& AppsFlyer() {
    return Services::Get<AttributionService>();
}

// A text that is no JSON has no members.
Json ParseCallback(const std::string& text) {
    try {
        return Json::Parse(text);
    } catch (const JsonError&) {
        return {};
    }
}

// A missing or null member gives an empty text. A string comes back without its quotes, and other
// values as their JSON text, so the number 42 gives "42".
std::string TextOf(const Json& data, std::string_view key) {
    const Json* value = data.Find(key);
    if (!value || value->IsNull()) return "";
    return value->IsString() ? value->AsString() : value->Dump();
}

// Only the sizes of the id lists are passed on: two products and one transaction give "2" and "1",
// without the ids.
AttributionValues PurchaseParameters(const char* version, const char* mark, std::size_t products,
                                     std::size_t transactions) {
    return {{"storekit_version", version},
            {"additional_param", mark},
            {"product_count", std::to_string(products)},
            {"transaction_count", std::to_string(transactions)}};
}

}  // namespace

void AppsFlyerBootstrap::Init(const std::string& devKey, const std::string& appId, bool isDebug,
                              bool getConversionData, bool isSandbox, const Callback<>& callback) {
    // Both handlers are added before the service starts, so that the answer to its first request
    // is not missed.
    AppsFlyer().requestResponse.Add(*this, [](int status) {
        AppsFlyer().DebugLog("AppsFlyerOnRequestResponse", fmt::format(" status code {}", status));
        Log::Info("AppsFlyer OnRequestResponse: {}", status);
    });
    AppsFlyer().inAppResponse.Add(*this, [](int status) {
        AppsFlyer().DebugLog("AppsFlyerOnInAppResponse", fmt::format(" status code {}", status));
        Log::Info("AppsFlyer OnInAppResponse: {}", status);
    });
    AppsFlyer().SetDebug(isDebug);
    AppsFlyer().CollectConsentString(true);
    // With conversion data switched off there is no listener, so the user properties built in
    // onConversionDataSuccess are not set either.
    AppsFlyer().Init(devKey, appId, getConversionData ? this : nullptr, Life());
    ConfigurePurchaseConnector(isSandbox);

    Log::Info("AppsFlyer isConsentInfoUpdated: {}", TrackingValue(ConsentState::isConsentInfoUpdated).Text());
    Log::Info("AppsFlyer isUserSubjectToGDPR: {}", TrackingValue(ConsentState::isUserSubjectToGDPR).Text());
    AttributionConsent consent;
    if (ConsentState::isUserSubjectToGDPR) {
        consent = {.subjectToGdpr = true, .dataUsage = true, .adsPersonalization = true, .adStorage = false};
    }
    // The consent has to be in place before Start, so that the first data sent already goes by it.
    AppsFlyer().SetConsent(consent);

    AppsFlyer().Start();
    // The adapter takes this call as proof of success. An exception thrown further up skips it and
    // leaves the adapter's flag false.
    callback();
    Log::Info("AppsFlyer Init Success");
}

void AppsFlyerBootstrap::ConfigurePurchaseConnector(bool isSandbox) {
    // This component is also the purchase listener, so validation results arrive in the didReceive
    // methods below. Only the sandbox option varies with the settings.
    AppsFlyer().ObservePurchases({.store = PurchaseConnectorOptions::Store::Google,
                                  .storeKitVersion = 2,
                                  .sandbox = isSandbox,
                                  .logSubscriptions = true,
                                  .logInAppPurchases = true,
                                  .validate = true},
                                 *this, Life());
    Log::Info("AppsFlyer ConfigurePurchaseConnector Success");
}

void AppsFlyerBootstrap::onConversionDataSuccess(const std::string& conversionData) {
    // The flag is static and is set before the data is read, so one call gets through for all
    // instances, even if its text can't be parsed. In that case the attribution id is still set
    // and the other properties are empty.
    if (std::exchange(*isSetUserProperty, true)) return;
    const Json data = ParseCallback(conversionData);
    const std::string id = AppsFlyer().DeviceId();
    Log::Info("AppsFlyer getAppsFlyerId: {}", id);
    // For {"media_source": "x", "campaign": null}, af_media_source becomes "x", while af_campaign
    // and the properties whose members are missing become empty texts.
    StartRoutine(SetUserProperties({{"attribution_id", id},
                                    {"af_media_source", TextOf(data, "media_source")},
                                    {"af_campaign", TextOf(data, "campaign")},
                                    {"af_adgroup", TextOf(data, "adgroup")},
                                    {"af_creative", TextOf(data, "creative")},
                                    {"af_channel", TextOf(data, "channel")}}));
    Log::Info("AppsFlyer onConversionDataSuccess: {}", conversionData);
}

// The list is taken by value so that it lives in the coroutine's own frame; a reference would
// dangle once the caller returns during the wait.
Routine AppsFlyerBootstrap::SetUserProperties(Properties properties) {
    // There is no time limit here: if Firebase never completes its start, the properties are not
    // set.
    co_await Until(FirebaseRemote::IsFirebaseInitCompleted);
    for (const auto& [name, value] : properties)
        Services::Get<AnalyticsService>().SetUserProperty(name, value);
    Log::Info("AppsFlyerFirebaseAnalytics SetUserProperty");
}

void AppsFlyerBootstrap::onConversionDataFail(const std::string& error) {
    Log::Warning("AppsFlyer onConversionDataFail: {}", error);
}

void AppsFlyerBootstrap::onAppOpenAttribution(const std::string& attributionData) {
    AppsFlyer().DebugLog("onAppOpenAttribution", attributionData);
    Log::Info("AppsFlyer onAppOpenAttribution: {}", attributionData);
}

void AppsFlyerBootstrap::onAppOpenAttributionFailure(const std::string& error) {
    Log::Warning("AppsFlyer onAppOpenAttributionFailure: {}", error);
}

void AppsFlyerBootstrap::didReceivePurchaseRevenueValidationInfo(const std::string& validationInfo) {
    AppsFlyer().DebugLog("didReceivePurchaseRevenueValidationInfo", validationInfo);
    Log::Info("AppsFlyer Purchase validation success: {}", validationInfo);
    const Json info = ParseCallback(validationInfo);
    // The in-app purchase is tested first, so a text with both members is logged as one. A text
    // that has neither, or is no JSON, adds no further line.
    if (info.Find("productPurchase")) {
        Log::Info("Android in-app purchase validated");
    } else if (info.Find("subscriptionPurchase")) {
        Log::Info("Android subscription validated");
    }
}

void AppsFlyerBootstrap::didReceivePurchaseRevenueError(const std::string& error) {
    AppsFlyer().DebugLog("didReceivePurchaseRevenueError", error);
    Log::Error("Purchase validation error: {}", error);
}

AttributionValues AppsFlyerBootstrap::PurchaseRevenueAdditionalParametersForProducts(
    const Ids& products, const Ids& transactions) {
    return PurchaseParameters("1.0", "sk1_value", products.size(), transactions.size());
}

// This differs from the method above only in the version and the marker it reports.
AttributionValues AppsFlyerBootstrap::PurchaseRevenueAdditionalParametersStoreKit2ForProducts(
    const Ids& products, const Ids& transactions) {
    return PurchaseParameters("2.0", "sk2_value", products.size(), transactions.size());
}
