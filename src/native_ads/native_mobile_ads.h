#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

class IClientFactory;
class IMobileAdsClient;

// Chooses the platform's clients and brings their reports to the main thread.
class NativeMobileAds {
public:
    static NativeMobileAds& Instance();
    static IMobileAdsClient& GetMobileAdsClient();

    // The running platform's, made on first use. Main thread only.
    static IClientFactory& GetClientFactory();
    // Throws when this build has no factory of that name.
    static std::unique_ptr<IClientFactory> MakeClientFactory(const std::string& className);

    // Posts the action to the main thread when the switch is on and this is another thread; else runs it now.
    static void RaiseAction(std::function<void()> action);
    static inline std::atomic<bool> RaiseAdEventsOnMainThread = false;

    IMobileAdsClient& client = GetMobileAdsClient();

private:
    NativeMobileAds() = default;
};
