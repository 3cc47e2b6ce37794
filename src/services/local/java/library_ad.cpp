/*
 * Turns a test ad's events into named callbacks on the client's proxy and binds the methods that
 * the library's ads share. MakeAd wires the events, Load asks for content, and the reports go
 * through LibraryReporter to the worker thread.
 */
#include "services/local/java/library_ad.h"

#include "services/local/java/admob_classes.h"

namespace {

std::shared_ptr<TestAd> MakeAd(TestAdFormat format, const LibraryReporter& report,
                               const char* closedCallback) {
    auto ad = std::make_shared<TestAd>(format, "Vantrel");
    ad->onOpened = [report] { report("onAdOpened"); };
    ad->onPaid = [report](const AdValue& value) {
        report("onAdImpression");
        report("onPaidEvent", {static_cast<int>(value.Precision), value.Value, value.CurrencyCode});
    };
    ad->onClicked = [report] { report("onAdClicked"); };
    ad->onClosed = [report, closedCallback] { report(closedCallback); };
    ad->onShowFailed = [report](const AdError&) { report("onAdFailedToShow"); };
    return ad;
}

}  // namespace

// report_ is declared ahead of ad_, so it is already set when MakeAd copies it. That member order
// must stay.
LibraryAd::LibraryAd(TestAdFormat format, LibraryReporter reporter, const char* closedCallback)
    : report_(std::move(reporter)), ad_(MakeAd(format, report_, closedCallback)) {
    Method("hide", [this] { ad_->Hide(); });
    Method("getAdUnitId", [this] { return adUnitId_; });
    Method("getResponseInfo",
           [this] { return ad_->IsLoaded() ? MakeJavaResponseInfo(adUnitId_) : JavaObject(); });
    Method("destroy", [this, format, closedCallback] {
        // One that has loaded nothing takes its place.
        ad_ = MakeAd(format, report_, closedCallback);
        report_("onAdDestroyed");
    });
}

// When the last handle goes on another thread, the test ad is handed to the main thread and dies
// there.
LibraryAd::~LibraryAd() {
    if (!MainThread::IsCurrent()) MainThread::Post([ad = std::move(ad_)] {});
}

void LibraryAd::Load(const std::string& adUnitId) {
    adUnitId_ = adUnitId;
    // Captures a copy of the reporter, not this, since the object may be gone when the answer
    // comes.
    ad_->Load([report = report_](const std::optional<LoadAdError>& error) {
        if (error) {
            report("onNativeAdFailedToLoad", {MakeJavaAdError(*error)});
        } else {
            report("onNativeAdLoaded");
        }
    });
}
