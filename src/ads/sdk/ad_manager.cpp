/*
 * Starts the ad adapters, announces once that ads are ready, and passes the adapters' events on.
 * Init starts and registers the adapters, then FinishInit waits for the remote config, has the
 * behaviours built and waits for the networks up to a time limit. An adapter's own event can end
 * that wait sooner through OnAdapterInitDone. Both ways meet in DeclareInitialized, where
 * _isInitialized keeps the announcement single.
 */
#include "ads/sdk/ad_manager.h"

#include "ads/sdk/ad_settings.h"
#include "engine/assets/resources.h"
#include "engine/routine/time.h"
#include "remote/sdk_remote_config.h"
#include "remote/vantrel_logger.h"

namespace VantrelSDK::Runtime::Ad::Managers {
namespace {

using Remote = RemoteConfig::RemoteConfig;
using RemoteConfig::DataTypes::AdsConfig;

constexpr const char* kAdsConfigKey = "AdsConfig";
constexpr float kPollSeconds = 0.1f;

// Two adapters give "[first, second]" and an empty list gives "[]". The pointers must not be null.
std::string NetworkNames(const std::vector<Base::AdAdapter*>& adapters) {
    std::string names;
    for (const Base::AdAdapter* adapter : adapters) {
        names += (names.empty() ? "" : ", ") + EnumName(adapter->GetNetworkType());
    }
    return '[' + names + ']';
}

}  // namespace

void AdManager::OnCreate() {
    SingletonComponent::OnCreate();
    GetCurrentSettings();
}

// Caches a copy of the asset once it is found. A miss stays null and is looked up again at the
// next call.
std::shared_ptr<const Settings::AdSettings> AdManager::GetCurrentSettings() {
    if (_settings) return _settings;
    const std::string name = "VantrelAdSettings_" + EnumName(Types::BuildPlatform::Android);
    if (const auto found = Resources::Find<Settings::AdSettings>(name)) {
        _settings = std::make_shared<const Settings::AdSettings>(*found);
    }
    return _settings;
}

void AdManager::Init(AdAdapter& primaryAdapter, const std::vector<AdAdapter*>& secondaryAdapter) {
    GetCurrentSettings();
    VantrelLogger::Log(fmt::format("Vantrel SDK Init {0} - {1}", EnumName(primaryAdapter.GetNetworkType()),
                                   NetworkNames(secondaryAdapter)));
    if (std::exchange(_hasCallInitialized, true)) {
        VantrelLogger::LogError("AdsManager already initialized");
        return;
    }
    StartAdapter(primaryAdapter);
    _adapterManager.SetPrimaryAdapter(primaryAdapter);
    for (AdAdapter* adapter : secondaryAdapter) {
        StartAdapter(*adapter);
        _adapterManager.AddSecondaryAdapter(*adapter);
    }
    // Started after the last adapter is registered: the routine builds behaviours for the
    // registered ones, and AreAdaptersLoaded would answer too early if one were still to come.
    StartRoutine(FinishInit());
}

void AdManager::StartAdapter(AdAdapter& adapter) {
    // Subscribed before Initialize, so that a network which starts at once is still heard.
    adapter.OnInitializedEvent.Add(this, &AdManager::OnAdapterInitDone);
    adapter.Initialize(_settings);
}

Routine AdManager::FinishInit() {
    auto config = LoadConfig();
    co_await config;
    // Until this is set, OnAdapterInitDone cannot announce readiness, so listeners are not told
    // before the behaviours have been set up.
    configured_ = true;
    // The limit counts from the arrival of the config, not from Init. When it runs out, readiness
    // is declared even if some network has not started.
    const double deadline = Time::UnscaledNow() + InitTimeoutDuration;
    while (!_isInitialized && !AreAdaptersLoaded() && Time::UnscaledNow() < deadline) {
        co_await RealSeconds(kPollSeconds);
    }
    DeclareInitialized();
}

Routine AdManager::LoadConfig() {
    auto read = Remote::WaitAndGet(kAdsConfigKey, _adsConfig);
    co_await read;
    try {
        ApplyConfig();
    } catch (const std::exception& error) {
        // The config is read again and applied to all adapters from the start, which works because
        // InitializeBehaviors replaces earlier behaviours. A second exception is not caught here.
        VantrelLogger::LogError("Failed to load AdsConfig: " + std::string(error.what()));
        _adsConfig = Remote::Get<AdsConfig>(kAdsConfigKey);
        ApplyConfig();
    }
}

void AdManager::ApplyConfig() {
    AdsConfigLoaded = true;
    _adapterManager.TraverseAllAdapters(&AdAdapter::InitializeBehaviors);
}

// The result is only logged. What counts is IsLoaded, so an adapter must set it before it raises
// the event.
void AdManager::OnAdapterInitDone(bool isSuccess, AdNetworkType networkType) {
    VantrelLogger::LogColor("green", fmt::format("OnAdapterInit called {0} - {1}", EnumName(networkType),
                                                 isSuccess ? "True" : "False"));
    if (configured_ && AreAdaptersLoaded()) DeclareInitialized();
}

bool AdManager::AreAdaptersLoaded() const {
    // Searches for an adapter that is not loaded, so with no adapters the answer is true.
    return !_adapterManager.FindAdapter([](AdAdapter& adapter) { return !adapter.IsLoaded(); });
}

void AdManager::DeclareInitialized() {
    // The flag is set before the event goes out, so a listener that leads back here does not raise
    // it twice.
    if (!std::exchange(_isInitialized, true)) OnInitSuccessEvent.Emit();
}

bool AdManager::IsAdShowing(AdTypes adType) const {
    return _adapterManager.FindAdapter([&](AdAdapter& adapter) { return adapter.IsAdShowed(adType); });
}

void AdManager::OnNativeBannerShowed(Adapter adapter, Text network) {
    HideBanner();
    Report(adapter, native_banner, ShowSuccess, network);
}

void AdManager::OnNativeBannerClosed(Adapter adapter, Text network) {
    HideBanner();
    Report(adapter, native_banner, Close, network);
}

void AdManager::OnRewardedVideoShowFailed(Adapter adapter, Text network, Text /*error*/, Text placementName) {
    Report(adapter, rewarded, ShowFailed, network, placementName);
    // Raised after the report and without details; the error text goes to neither.
    OnRewardedVideoShowFailedEvent.Emit();
}

}  // namespace VantrelSDK::Runtime::Ad::Managers
