/*
 * Loads a banner from two ad unit ids through the current factory's client and forwards later
 * changes to that client, doing nothing when there is none.
 */
#include "native_ads/native_multi_id_banner.h"

#include "native_ads/client_factory.h"

void NativeMultiIdBanner::Load(const std::string& adUnitId1, const std::string& adUnitId2,
                               const AdRequest& request, const Options& options,
                               const AdLoadCallback<NativeMultiIdBanner>& adLoadCallback) {
    if (!AdLoad::CheckCallback(bool(adLoadCallback))) return;
    const auto client = NativeMobileAds::GetClientFactory().BuildNativeMultiIdBannerClient(options);
    // The simulated factory builds no such client; the caller then gets a null ad and no error
    // details.
    if (!client) return adLoadCallback(nullptr, std::nullopt);
    if (options.UseFakeCollapseButton) client->UseFakeCollapseButton(true);
    client->CreateNativeBannerDouble();
    // The lambda borrows the arguments and the local client by reference, so it is valid only
    // until Load returns.
    AdLoad::Start(client, adLoadCallback, [&] { client->LoadAds(adUnitId1, adUnitId2, request); });
}

void NativeMultiIdBanner::Refresh(const AdRequest& request) {
    if (client_) client_->Refresh(request);
}

void NativeMultiIdBanner::UseFakeCollapseButton(bool isUse) {
    if (client_) client_->UseFakeCollapseButton(isUse);
}

void NativeMultiIdBanner::UseMultipleExpanded(bool isUse) {
    if (client_) client_->UseMultipleExpanded(isUse);
}
