/*
 * Starts the advertising facade and answers its questions about gates, the overlay and the
 * platform. Two routines begin in OnStart: one sets up messaging and the log switch once the
 * remote data is in, the other waits for the saved data and then the remote data. The second
 * copies the level thresholds, opens the gates and initialises the managers. The static gate
 * checks read those thresholds and the player's saved data, so they stay closed until that routine
 * has finished its copying.
 */
#include "ads/api.h"

#include <algorithm>

#include "ads/networks/admob_manager.h"
#include "analytics/att.h"
#include "core/utility_device.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/ui/label.h"
#include "player/game_data.h"
#include "remote/firebase_remote.h"
#include "services/messaging_service.h"
#include "services/services.h"

// The facade's start-up, gates, overlay and questions about the platform.

void API::OnCreate() {
    Device::SetTargetFrameRate(60);
    ATT::attTrackingDone = true;
    vantrelSettings = VantrelSettings::LoadInstance();

    RequestConfiguration configuration;
    // Without a settings asset the configuration is still sent, with its default list of test
    // devices.
    if (vantrelSettings) configuration.TestDeviceIds = vantrelSettings->admobTestDeviceIds;
    Services::Get<AdmobService>().SetRequestConfiguration(configuration);
}

void API::OnStart() {
    RegisterListener(this, EventID::BuyRemoveAds, &API::BuyRemoveAdsEventRegisterListener);
    ActiveLoading(false);
    SetUpNativeHandlers();
    // In this order, so that the log's switch already holds for the start of the managers.
    StartRoutine("WaitForFirebaseGotData", WaitForFirebaseGotData());
    StartRoutine("WaitDataStart", WaitDataStart());
}

void API::OnDestroy() {
    RemoveListener(this, EventID::BuyRemoveAds, &API::BuyRemoveAdsEventRegisterListener);
    // An open gate promises the records and managers that go with this object.
    apiStarted = false;
    adsConfigLoaded = false;
}

Routine API::WaitDataStart() {
    co_await Until([] { return *GameData::allDataLoaded; });
    // The saved flag is false only until the first run sets it here. isFirstOpenTime is not saved,
    // so it marks that first run alone.
    if (!FirstOpen()) {
        SetFirstOpen(true);
        isFirstOpenTime = true;
    }
    apiStarted = true;

    co_await Until(FirebaseRemote::IsFirebaseGetDataCompleted);
    const FirebaseRemote& remote = *FirebaseRemote::Instance();
    // These pointers refer to the remote object's own records, so they rely on it staying in
    // place; the thresholds below are copies.
    apiInfo = &remote.GetApiInfor();
    levelStartShowInter = apiInfo->LevelStartShowInter;
    levelStartShowBanner = apiInfo->LevelStartShowBanner;
    levelStartShowCollapsibleBanner = apiInfo->LevelStartShowCollapsibleBanner;
    levelStartShowNative = apiInfo->LevelStartShowNative;
    levelStartShowPubScaleNative = apiInfo->LevelStartShowPubScaleNative;
    levelStartShowAppOpen = apiInfo->LevelStartShowAppOpen;
    bannerConfig = &remote.GetBannerConfig();
    nativeBannerConfig = &remote.GetNativeBannerConfig();
    nativeAdFullConfig = &remote.GetNativeAdFullConfig();
    nativeImmersiveConfig = &remote.GetNativeImmersiveConfig();
    // Starts as if the required number of interstitials had already been displayed, rather than
    // from zero.
    currentCountInterShowNative = nativeAdFullConfig->CountShowBeforeInter;
    // Set after the thresholds and records, which the gates depend on, and before Init, so that a
    // load begun there is not refused because of this flag.
    adsConfigLoaded = true;

    if (adsManager) adsManager->Init();
    if (admobAdsManager) admobAdsManager->Init();
    ConfigureNativeAds();
}

Routine API::WaitForFirebaseGotData() {
    co_await Until(FirebaseRemote::IsFirebaseGetDataCompleted);
    auto& messaging = Services::Get<MessagingService>();
    messaging.tokenReceived.Add(this, &API::OnTokenReceived);
    messaging.messageReceived.Add(this, &API::OnMessageReceived);

    // Test ads keep the log on, whatever the remote record says.
    const bool testAds =
        vantrelSettings && vantrelSettings->usePubscaleAd && vantrelSettings->pubscaleUseTestAds;
    Log::SetEnabled(testAds || FirebaseRemote::Instance()->GetApiInfor().IsEnableDebug);
}

void API::OnTokenReceived(const TokenReceivedEvent& token) {
    // Kept as well as passed on, so that code which was not listening yet can still ask for the
    // token.
    messagingToken_ = token.token;
    EventOnTokenReceived(token);
}

std::shared_ptr<const VantrelSettings> API::GetVantrelSettings() {
    // Tries again on each call for as long as no settings have been found; the result can still be
    // null.
    if (!vantrelSettings) vantrelSettings = VantrelSettings::LoadInstance();
    if (vantrelSettings) Log::Info("Got Data at: {}", VantrelSettings::GetSettingName());
    return vantrelSettings;
}

bool API::IsRemoveAds() {
    const Ref<GameData> data = GameData::Instance();
    // Missing data counts as ads not removed. CanShowBanner logs this value before it tests the
    // gate, so the call can come before the data exists.
    return data && data->RemoveAds();
}

void API::SetIsRemoveAds(bool value) {
    GameData::Instance()->SetRemoveAds(value);
}

bool API::FirstOpen() {
    return GameData::Instance()->FirstOpen();
}

void API::SetFirstOpen(bool value) {
    GameData::Instance()->SetFirstOpen(value);
}

bool API::IsOpenFrom(int level) {
    // IsOpen has to be tested first: it is true only after the saved data has loaded, which makes
    // reading the level possible. The threshold itself counts, so with a threshold of 5, level 5
    // passes and level 4 does not.
    return IsOpen() && GameData::Instance()->LevelUnlocked() >= level;
}

bool API::CanShowBanner() {
    Log::Info("adsConfigLoaded:{} IsRemoveAds:{} levelStartShowBanner:{}", FlagText(adsConfigLoaded),
              FlagText(IsRemoveAds()), levelStartShowBanner);
    return IsOpenFrom(levelStartShowBanner);
}

bool API::CanShowAppOpenNotCheckLevel() {
    // The instance is asked last, once the gate is known to be open.
    return IsOpen() && ATT::attTrackingDone && !Instance()->HaveNativeFullShowing();
}

void API::ActiveLoading(bool active, std::string_view info) {
    loadingObj->SetActive(active);
    SetLoadingInfoText(info);
}

void API::SetLoadingInfoText(std::string_view info) {
    loadingInfoText->SetText(info);
}

Routine API::ShowLoadingTime(Callback<> onClosed, float timeLoading) {
    ActiveLoading(true);
    co_await RealSeconds(timeLoading);
    onClosed();
}

void API::ShowLoading(Callback<> onClosed, float timeLoading) {
    StartRoutine(ShowLoadingTime(std::move(onClosed), timeLoading));
}

void API::DisableLoadingWithTime(float time) {
    // A new call replaces a wait in progress, so the overlay goes by the latest delay.
    RestartRoutine("WaitDisableLoading", WaitDisableLoading(time));
}

Routine API::WaitDisableLoading(float time) {
    co_await Seconds(time);
    ActiveLoading(false);
}

bool API::IsEditor() {
    return Device::IsEditor();
}

bool API::HasTurnOffInternet() const {
    return !Device::NetworkReachable();
}

std::string API::StoreLinkGame() {
    return FirebaseRemote::Instance()->GetStoreConfig().GooglePlayLinkGame;
}

bool API::NewVersionAvailable() {
    const auto& versions = FirebaseRemote::Instance()->GetStoreConfig().ListVersion;
    // Tests membership, not order. With 1.2 and 1.3 listed, an app at 1.2 gets false and one at
    // 1.1 gets true. An empty list gives false, so missing data does not announce an update.
    return !versions.empty() && std::ranges::find(versions, Device::AppVersion()) == versions.end();
}

bool API::CanShowGDPR() const {
    return FirebaseRemote::Instance()->GetApiInfor().UseGDPR;
}

void API::RequestReview() const {
    // This build has no in-app review to open: the rate popup leads to the store instead.
    static_cast<void>(GameData::Instance()->CanShowRate());
}

bool API::IsAppInstalled(const std::string& bundleID) const {
    return Utility::IsAppInstalled(bundleID);
}

void API::ApiDebug(std::string_view content) {
    Log::Info("Tag Vantrel log {}", content);
}
