/*
 * Loads and shows app-open ads through TestAd and passes its callbacks on as signals. The loader
 * holds an ad only while it loads and then hands it over through loaded, after which it lives as
 * long as someone keeps the pointer. Changes between background and foreground come from the
 * shared AppPaused signal.
 */
#include "services/local/local_yandex.h"

#include <fmt/core.h>

#include "engine/assets/json.h"
#include "services/local/local_support.h"
#include "services/local/test_ads/test_ad.h"

namespace {

std::string RawData(const AdValue& value, const std::string& adUnitId) {
    // Turns micros into units as text: 10'000 becomes 0.010000. The same figure can serve as
    // revenueUSD because test ads pay in USD.
    const std::string revenue = fmt::format("{:.6f}", static_cast<double>(value.Value) / 1'000'000);
    Json data;
    data["currency"] = value.CurrencyCode;
    data["revenue"] = revenue;
    data["revenueUSD"] = revenue;
    data["ad_unit_id"] = adUnitId;
    data["network"]["name"] = "Test ads";
    return data.Dump();
}

class AppOpenAd final : public YandexAppOpenAd {
public:
    explicit AppOpenAd(const std::string& adUnitId) {
        ad->onOpened = [this] { shown.Emit(); };
        ad->onPaid = [this, adUnitId](const AdValue& value) { impression.Emit(RawData(value, adUnitId)); };
        ad->onClicked = [this] { clicked.Emit(); };
        ad->onClosed = [this] { dismissed.Emit(); };
        ad->onShowFailed = [this](const AdError&) { failedToShow.Emit(); };
    }

    void Show() override {
        if (ad) ad->Show();
    }
    void Destroy() override { ad.reset(); }

    std::unique_ptr<TestAd> ad = std::make_unique<TestAd>(TestAdFormat::AppOpen, "Yandex");
};

class AppOpenAdLoader final : public YandexAppOpenAdLoader {
public:
    void LoadAd(const YandexAdRequestConfiguration& configuration) override {
        // A second call before the answer replaces the ad that is still loading, and the first
        // load is then never answered.
        loading_ = std::make_shared<AppOpenAd>(configuration.adUnitId);
        loading_->ad->Load([this](const auto& error) {
            // Emptied first, so that a handler can start the next load from inside the signal. A
            // failed ad is destroyed when this returns, within its own report, which TestAd
            // allows.
            const auto ad = std::exchange(loading_, nullptr);
            error ? failedToLoad.Emit(error->GetMessage()) : loaded.Emit(ad);
        });
    }

private:
    std::shared_ptr<AppOpenAd> loading_;
};

}  // namespace

std::shared_ptr<YandexAppOpenAdLoader> LocalYandex::CreateAppOpenAdLoader() {
    return std::make_shared<AppOpenAdLoader>();
}

void LocalYandex::ObserveAppState(const Referable& owner, std::function<void(bool inBackground)> changed) {
    AppPaused().Add(owner, std::move(changed));
}
