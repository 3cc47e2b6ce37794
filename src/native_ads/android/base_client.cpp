/*
 * Connects the callbacks that banners share to their events through a CallbackTable, whose proxy a
 * derived client hands to its Java ad.
 */
#include "native_ads/android/base_client.h"

#include "engine/platform/log.h"

namespace VSDK::Mediation::AdmobNative::Android {

BaseClient::BaseClient(const JavaObject& callbackInterface, std::string logPrefix) {
    CallbackTable table(*this, std::move(logPrefix));
    table.On("onAdOpened", OnAdOpened, "onAdOpened.");
    table.On("onAdClosed", OnAdDidDismissFullScreenContent, "Ad closed full-screen content.");
    table.On("onAdDismissed", OnAdClosed, "onAdDismissed.");
    table.On("onAdFailedToShow", OnAdFailedToPresentFullScreenContent, "Ad failed to show.");
    table.On("onViewUpdated", OnViewUpdated, "onViewUpdated.");
    // Neither refresh callback is given a line, so neither is logged, whatever the prefix.
    table.On("onRefresh", OnAdRefreshed);
    table.On("onRefreshFailed", OnAdRefreshFailed);
    // Comes last because the proxy takes a copy of the table: a row added afterwards would not
    // reach it.
    proxy_ = table.MakeProxy(callbackInterface);
}

void BaseClient::SetCollapseOptions(const JavaObject& options, int delayCollapseButton,
                                    bool pressCollapseHideAd) {
    // One try covers both calls, so when the first throws, the second is skipped.
    try {
        options.Call("setTimeToEnableCollapse", delayCollapseButton);
        options.Call("setCollapseButtonHideBanner", pressCollapseHideAd);
    } catch (const JavaException& error) {
        Log::Error("Error when settings config: {}", error.what());
    }
}

}  // namespace VSDK::Mediation::AdmobNative::Android
