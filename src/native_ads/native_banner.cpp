/*
 * Loads a banner through a client that the factory builds from the options, and passes later calls
 * on to the client of the loaded banner. Load asks the factory for a client on each request.
 * Without a client, Refresh does nothing and GetResponseInfo gives nothing.
 */
#include "native_ads/native_banner.h"

#include "native_ads/client_factory.h"

void NativeBanner::Load(const std::string& adUnitId, const AdRequest& request, const Options& options,
                        const AdLoadCallback<NativeBanner>& adLoadCallback) {
    if (!AdLoad::CheckCallback(bool(adLoadCallback))) return;
    const auto client = NativeMobileAds::GetClientFactory().BuildNativeBannerClient(options);
    client->CreateNativeBanner();
    // The lambda borrows the client, id and request by reference, so it must not be run after Load
    // returns.
    AdLoad::Start(client, adLoadCallback, [&] { client->LoadAd(adUnitId, request); });
}

bool NativeBanner::IsAdAvailable(const std::string& adUnitId) {
    // The id is checked first, so a rejected one never gets as far as building a client.
    return AdLoad::CheckAdUnitId(adUnitId) &&
           NativeMobileAds::GetClientFactory().BuildNativeBannerClient()->IsAdAvailable(adUnitId);
}

void NativeBanner::Refresh(const std::string& adUnitId, const AdRequest& request) {
    if (client_) client_->Refresh(adUnitId, request);
}

std::optional<ResponseInfo> NativeBanner::GetResponseInfo() const {
    if (!client_) return std::nullopt;
    return ResponseInfo(client_->GetResponseInfoClient());
}
