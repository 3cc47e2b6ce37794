#include "services/local/java/library_ad.h"

#include "services/local/java/admob_classes.h"

namespace {

constexpr const char* kNetwork = "Vantrel";

}  // namespace

LibraryAd::LibraryAd(TestAdFormat format, LibraryReporter reporter, const char* closedCallback)
    : report_(std::move(reporter)), ad_(std::make_shared<TestAd>(format, kNetwork)) {
    const LibraryReporter& report = report_;
    ad_->onOpened = [report] { report("onAdOpened"); };
    ad_->onPaid = [report](const AdValue& value) {
        report("onAdImpression");
        report("onPaidEvent", {static_cast<int>(value.Precision), value.Value, value.CurrencyCode});
    };
    ad_->onClicked = [report] { report("onAdClicked"); };
    ad_->onClosed = [report, closedCallback] { report(closedCallback); };
    ad_->onShowFailed = [report](const AdError&) { report("onAdFailedToShow"); };

    Method("hide", [this] { ad_->Hide(); });
    Method("getAdUnitId", [this] { return adUnitId_; });
    Method("getResponseInfo",
           [this] { return ad_->IsLoaded() ? MakeJavaResponseInfo(adUnitId_) : JavaObject(); });
    Method("destroy", [this, format] {
        // One that has loaded nothing and that nobody listens to takes its place.
        ad_ = std::make_shared<TestAd>(format, kNetwork);
        report_("onAdDestroyed");
    });
}

LibraryAd::~LibraryAd() {
    if (!MainThread::IsCurrent()) MainThread::Post([ad = std::move(ad_)] {});
}

void LibraryAd::Load(const std::string& adUnitId) {
    adUnitId_ = adUnitId;
    ad_->Load([report = report_](const std::optional<LoadAdError>& error) {
        if (error) {
            report("onNativeAdFailedToLoad", {MakeJavaAdError(*error)});
        } else {
            report("onNativeAdLoaded");
        }
    });
}
