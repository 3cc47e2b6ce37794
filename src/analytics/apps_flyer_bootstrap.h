#pragma once

#include "engine/process_state.h"
#include "engine/scene/component.h"
#include "services/attribution_service.h"

// Drives AppsFlyer, and turns a run's first conversion data into analytics user properties.
class AppsFlyerBootstrap : public Component, public ConversionListener, public PurchaseListener {
public:
    // Reads the consent flag as it stands, without waiting for the consent step. Calls back before it
    // returns.
    void Init(const std::string& devKey, const std::string& appId, bool isDebug, bool getConversionData,
              bool isSandbox, const Callback<>& callback);
    void ConfigurePurchaseConnector(bool isSandbox);

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
    void didReceivePurchaseRevenueValidationInfo(const std::string& validationInfo) override;
    void didReceivePurchaseRevenueError(const std::string& error) override;
    AttributionValues PurchaseRevenueAdditionalParametersForProducts(const Ids& products,
                                                                     const Ids& transactions) override;
    AttributionValues PurchaseRevenueAdditionalParametersStoreKit2ForProducts(
        const Ids& products, const Ids& transactions) override;

private:
    using Properties = std::vector<std::pair<std::string, std::string>>;

    Routine SetUserProperties(Properties properties);

    static inline Fresh<bool> isSetUserProperty{false};
};
