/*
 * Gives the ads code its platform clients and decides on which thread their reports arrive.
 * GetClientFactory asks the device whether it is the editor, builds the matching factory by name
 * and keeps it in a shared slot for later requests. The slot has no lock, so it belongs to the
 * main thread. RaiseAction may be called from another thread, and its switch is atomic for that
 * reason.
 */
#include "native_ads/native_mobile_ads.h"

#include "engine/platform/device.h"
#include "engine/process_state.h"
#include "engine/routine/threads.h"
#include "native_ads/android/client_factory.h"
#include "native_ads/simulated/client_factory.h"

namespace {

// Off at every start, as on a phone, until the ad manager's first frame.
const ProcessState::Starter switchStarts([] { NativeMobileAds::RaiseAdEventsOnMainThread = false; });

namespace Platforms = VSDK::Mediation::AdmobNative;

constexpr char kAndroidFactory[] = "VSDK.Mediation.AdmobNative.Android.GoogleMobileAdsClientFactory";
constexpr char kSimulatedFactory[] = "VSDK.Mediation.AdmobNative.Simulated.GoogleMobileAdsClientFactory";

// Made at the first use after each start, which tells the editor from a phone.
Fresh<std::shared_ptr<IClientFactory>> factory;

}  // namespace

NativeMobileAds& NativeMobileAds::Instance() {
    static NativeMobileAds instance;
    return instance;
}

IMobileAdsClient& NativeMobileAds::GetMobileAdsClient() {
    return GetClientFactory().MobileAdsInstance();
}

IClientFactory& NativeMobileAds::GetClientFactory() {
    if (!*factory) factory = MakeClientFactory(Device::IsEditor() ? kSimulatedFactory : kAndroidFactory);
    return **factory;
}

std::unique_ptr<IClientFactory> NativeMobileAds::MakeClientFactory(const std::string& className) {
    if (className == kAndroidFactory)
        return std::make_unique<Platforms::Android::GoogleMobileAdsClientFactory>();
    if (className == kSimulatedFactory) {
        return std::make_unique<Platforms::Simulated::GoogleMobileAdsClientFactory>();
    }
    // Another name throws here, so GetClientFactory never has a null factory to dereference.
    throw std::runtime_error(className + " type could not be found.");
}

void NativeMobileAds::RaiseAction(std::function<void()> action) {
    // Calling an empty std::function would throw, so it is dropped first.
    if (!action) return;
    if (RaiseAdEventsOnMainThread && !MainThread::IsCurrent()) {
        MainThread::Post(std::move(action));
    } else {
        action();
    }
}
