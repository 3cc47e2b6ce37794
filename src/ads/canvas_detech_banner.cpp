/*
 * Moves uiRect when BannerShowing events arrive. The last state is static, so all instances share
 * it and one enabled later starts from it.
 */
#include "ads/canvas_detech_banner.h"

#include "ads/api.h"

namespace {

constexpr float kKeepSeconds = 0.5f;

}  // namespace

void CanvasDetechBanner::OnEnable() {
    // Events sent while this was disabled are not repeated, so the shared state is applied now.
    CheckBanner(isShowBanner);
    RegisterListener(this, EventID::BannerShowing, &CanvasDetechBanner::BannerShowingEventRegisterListener);
    if (keepPosition) keepPosition = !API::IsRemoveAds();
}

void CanvasDetechBanner::OnDisable() {
    RemoveListener(this, EventID::BannerShowing, &CanvasDetechBanner::BannerShowingEventRegisterListener);
}

void CanvasDetechBanner::BannerShowingEventRegisterListener(Component*, const EventParams& param) {
    CheckBanner(std::any_cast<bool>(param.at(0)));
}

void CanvasDetechBanner::CheckBanner(bool isShow) {
    isShowBanner = isShow;
    if (useForAnchor) {
        uiRect->SetAnchoredPosition(isShow ? anchorPosBanner : anchorPosNormal);
    } else if (isShow) {
        uiRect->SetOffsets({0, bottom}, {0, -top});
        // A banner back within the half second cancels the pending return, which would otherwise
        // remove the inset under it.
        CancelCall("BackToNormal");
    } else if (keepPosition) {
        CallAfter("BackToNormal", kKeepSeconds, [this] { BackToNormal(); });
    } else {
        BackToNormal();
    }
}

void CanvasDetechBanner::BackToNormal() {
    if (API::IsRemoveAds()) uiRect->SetOffsets({}, {});
}
