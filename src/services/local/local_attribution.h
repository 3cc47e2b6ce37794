#pragma once

#include "services/attribution_service.h"
#include "services/local/report_file.h"

// Writes what the partner would be sent to attribution.jsonl, and says of every installation that no
// campaign brought it. There is no store here, so no purchase is ever observed.
class LocalAttribution : public AttributionService, public Referable {
public:
    void SetDebug(bool debug) override { debug_ = debug; }
    void CollectConsentString(bool) override {}
    void Init(const std::string& devKey, const std::string& appId, ConversionListener* listener,
              Lifetime life) override;
    void ObservePurchases(const PurchaseConnectorOptions&, PurchaseListener&, Lifetime) override {}
    void SetConsent(const AttributionConsent& consent) override { consent_ = consent; }
    void Start() override;

    std::string DeviceId() const override;
    void SendEvent(const std::string& name, const AttributionValues& values) override;
    void LogAdRevenue(const AttributionAdRevenue& revenue, const AttributionValues& parameters) override;
    void DebugLog(const std::string& source, const std::string& text) override;

private:
    void Send(const std::string& name, Json params, Signal<int>& response);

    ReportFile file_{"attribution.jsonl"};
    std::string appId_;
    ConversionListener* listener_ = nullptr;
    Lifetime listenerLife_;
    AttributionConsent consent_;
    bool debug_ = false;
};
