/*
 * Routes ad queries and events to one behaviour object per ad format, held in AdBehaviors. Two
 * strands of setup meet in PreloadWhenReady: HandleInitSuccess, which releases the waiting
 * callbacks and starts that routine, and InitializeBehaviors, which builds the objects from remote
 * records. The routine calls Preload once the remote configuration has loaded and the behaviours
 * exist. For a format without a behaviour, queries answer false and events do nothing.
 */
#include "ads/sdk/ad_adapter.h"

#include "ads/sdk/ad_full_screen_behavior.h"
#include "engine/platform/device.h"
#include "remote/sdk_remote_config.h"
#include "remote/vantrel_logger.h"

namespace VantrelSDK::Runtime::Ad::Base {
namespace {

using Remote = RemoteConfig::RemoteConfig;

// Counted in real time, so the polling goes on while game time is stopped.
constexpr float kPollSeconds = 0.1f;

template <class Record>
Record RecordOrZero(const std::string& key) {
    // A missing record becomes a default one, so the behaviours can be built without it.
    return Remote::Get<Record>(key).value_or(Record{});
}

}  // namespace

bool AdAdapter::IsEditor() {
    return Device::IsEditor();
}

void AdAdapter::Initialize(std::shared_ptr<const Settings::AdSettings> settings) {
    AdSettings = std::move(settings);
    Initialize();
}

void AdAdapter::InitializeBehaviors() {
    using namespace Behaviors;
    // The records are read at this moment, so the behaviours built here start from defaults if the
    // configuration has not supplied them yet.
    const auto ads = RecordOrZero<Records::AdsConfig>("AdsConfig");
    const auto native = RecordOrZero<Records::NativeFullScreenConfig>("NativeFullScreenConfig");
    AdBehaviors = {
        {AdTypes::banner, std::make_shared<BannerBehavior>(ads)},
        {AdTypes::interstitial, std::make_shared<InterstitialBehavior>(ads, native)},
        {AdTypes::rewarded, std::make_shared<RewardedBehavior>(ads)},
        {AdTypes::app_open, std::make_shared<AppOpenBehavior>(ads)},
        {AdTypes::native_banner, std::make_shared<NativeBannerBehavior>(ads)},
        {AdTypes::native_fullscreen, std::make_shared<NativeFullscreenBehavior>(ads, native)},
    };
    // Unsupported formats drop out of the map, which makes BehaviorOf answer null for them.
    std::erase_if(AdBehaviors, [this](const auto& entry) { return !IsSupported(entry.first); });
    // Set last, since PreloadWhenReady takes it as the sign that the map is complete.
    hasBehaviors_ = true;
}

void AdAdapter::WaitInitAndCall(std::function<void()> callback) {
    if (IsLoaded()) {
        callback();
    } else {
        _waitingInitializationEvents.Add(*this, std::move(callback));
    }
}

void AdAdapter::HandleInitSuccess() {
    // The list is emptied before the callbacks run, so one that registers again joins a new list
    // rather than the one being emitted.
    std::exchange(_waitingInitializationEvents, {}).Emit();
    StartRoutine(PreloadWhenReady());
}

Routine AdAdapter::WaitForFirebase() {
    while (!Remote::IsLoaded()) co_await RealSeconds(kPollSeconds);
}

Routine AdAdapter::PreloadWhenReady() {
    auto firebase = WaitForFirebase();
    co_await firebase;
    // Without its behaviour, a format refuses to load.
    co_await Until([this] { return hasBehaviors_; });
    Preload();
}

void AdAdapter::Preload() {
    // Loads nothing itself, and only logs which network has no preload.
    VantrelLogger::LogColor("yellow", "No preload set for " + EnumName(GetNetworkType()) + " adapter");
}

// The shared pointer keeps the behaviour alive during the caller's call, even if the map is
// rebuilt meanwhile.
std::shared_ptr<Behaviors::AdBehavior> AdAdapter::BehaviorOf(AdTypes adType) const {
    const auto found = AdBehaviors.find(adType);
    return found == AdBehaviors.end() ? nullptr : found->second;
}

bool AdAdapter::CanShowAd(AdTypes adType) const {
    const auto behavior = BehaviorOf(adType);
    return behavior && behavior->CanShow();
}

bool AdAdapter::CanLoadAd(AdTypes adType) const {
    const auto behavior = BehaviorOf(adType);
    return behavior && behavior->CanLoad();
}

bool AdAdapter::CanRefreshAd(AdTypes adType) const {
    const auto behavior = BehaviorOf(adType);
    return behavior && behavior->CanRefresh();
}

bool AdAdapter::IsAdShowed(AdTypes adType) const {
    const auto behavior = BehaviorOf(adType);
    return behavior && behavior->IsShowing;
}

bool AdAdapter::IsAdReady(AdTypes adType) const {
    const auto behavior = BehaviorOf(adType);
    return behavior && behavior->IsReady();
}

void AdAdapter::RefreshAd(AdTypes adType) {
    if (const auto behavior = BehaviorOf(adType)) behavior->Refresh();
}

void AdAdapter::OnAdLoadStart(AdTypes adType) {
    if (const auto behavior = BehaviorOf(adType)) behavior->OnLoadStart();
}

void AdAdapter::OnAdLoadSuccess(AdTypes adType) {
    if (const auto behavior = BehaviorOf(adType)) behavior->OnLoadSuccess();
}

void AdAdapter::OnAdLoadFailed(AdTypes adType, Text error) {
    if (const auto behavior = BehaviorOf(adType)) behavior->OnLoadFailed(error);
}

void AdAdapter::OnAdShowStart(AdTypes adType) {
    if (const auto behavior = BehaviorOf(adType)) behavior->OnShowStart();
}

void AdAdapter::OnAdShowSuccess(AdTypes adType) {
    if (const auto behavior = BehaviorOf(adType)) behavior->OnShowSuccess();
}

void AdAdapter::OnAdShowFailed(AdTypes adType, Text error) {
    if (const auto behavior = BehaviorOf(adType)) behavior->OnShowFailed(error);
}

void AdAdapter::OnAdDestroyed(AdTypes adType) {
    if (const auto behavior = BehaviorOf(adType)) behavior->OnDestroyed();
}

void AdAdapter::OnAdClosed(AdTypes adType) {
    if (const auto behavior = BehaviorOf(adType)) behavior->OnClosed();
}

// Applies to rewarded ads alone; SetClosedActionOf takes the format as an argument.
void AdAdapter::SetOnClosedAction(Callback<bool> action) {
    SetClosedActionOf(AdTypes::rewarded, std::move(action));
}

void AdAdapter::SetClosedActionOf(AdTypes adType, Callback<bool> action) {
    // Without a behaviour the action is dropped and will not be called.
    if (const auto behavior = BehaviorOf(adType)) behavior->SetOnClosedAction(std::move(action));
}

}  // namespace VantrelSDK::Runtime::Ad::Base
