/*
 * Keeps a holder's big image hidden until a native ad has loaded and its icon has had time to
 * arrive, then shows it only if no icon came.
 */
#include "ads/networks/check_logo.h"

#include "engine/platform/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "services/pub_scale_service.h"

namespace {

// The holder needs this long to put the icon in its place.
constexpr float kIconDelay = 0.5f;

}  // namespace

void CheckLogo::OnCreate() {
    bigImgCanvasGrp->SetAlpha(0);
    if (!nativeAdHolder) {
        // Without a holder here either, no load event is subscribed to and the big image stays
        // transparent.
        nativeAdHolder = GetObject().GetInParents<NativeAdHolder>();
        if (!nativeAdHolder) return Log::Warning("PubScaleSDK: Please assign a nativeAdHolder in CheckLogo");
        Log::Info("Assigned NativeAdHolder at runtime");
    }
    nativeAdHolder->loaded.Add(this, &CheckLogo::OnNativeAdLoaded);
    // Cleared so that a sprite found later must have come from an ad.
    nativeAdHolder->adIconImage->SetSprite({});
}

void CheckLogo::OnNativeAdLoaded(const ResponseInfo&) {
    // An earlier ad may have left the image visible.
    bigImgCanvasGrp->SetAlpha(0);
    if (IsLive()) StartRoutine(CheckAdLogoCreative());
}

Routine CheckLogo::CheckAdLogoCreative() {
    co_await Seconds(kIconDelay);
    if (nativeAdHolder->adIconImage->GetSprite()) co_return;
    bigImgCanvasGrp->SetAlpha(1);
    bigImgCanvasGrp->GetObject().SetActive(true);
}
