/*
 * Ties the life of a UI rectangle to the one shared immersive ad. Enabling, starting and the
 * controller's OnNeedShowAd ask for the ad; disabling, destruction and OnNeedHideAd take it away.
 * The view holds no ad itself: it measures its rectangle and hands itself to the controller. Paths
 * that tear down use Existing(), so they never create a controller. The overlay marker talks to
 * the views only through the controller's two signals.
 */
#include "native_ads/controllers/native_immersive_view.h"

#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "native_ads/controllers/native_immersive_controller.h"

void NativeImmersiveView::OnCreate() {
    canvas = GetObject().GetInParents<Canvas>();
}

void NativeImmersiveView::OnEnable() {
    Register();
    StartRoutine(ShowRoutine());
}

void NativeImmersiveView::OnStart() {
    // Gives registration a second chance when OnEnable found no controller.
    Register();
    const auto* controller = NativeImmersiveController::Instance();
    if (controller && !controller->HasOverlayObject()) Show();
}

void NativeImmersiveView::OnDisable() {
    // Cleared ahead of the early return, so that the next OnEnable registers again whether or not
    // a controller was found here.
    isEventRegistered = false;
    auto* controller = NativeImmersiveController::Existing();
    if (!controller) return;
    Hide();
    controller->OnNeedShowAd.Remove(*this);
    controller->OnNeedHideAd.Remove(*this);
    if (refreshOnDisable) Refresh();
}

void NativeImmersiveView::OnDestroy() {
    if (auto* controller = NativeImmersiveController::Existing()) controller->Hide();
}

std::optional<NativeImmersive::Options> NativeImmersiveView::GetOptions() const {
    if (!canvas) {
        Log::Error("The immersive view {} has no canvas", GetObject().Name());
        return std::nullopt;
    }
    auto options = NativeImmersive::GetOptions(canvas, &GetTransform());
    if (!options) return std::nullopt;
    options->Template = layout;
    // Only the size is replaced. The position is the measured centre, so 300 x 200 at (540, 960)
    // with forceHeight 250 becomes 300 x 250, still at (540, 960).
    if (forceHeight > 0) options->Height = forceHeight;
    if (forceWidth > 0) options->Width = forceWidth;
    Log::Info("Options: {0} - ({1}, {2}) - {3} x {4} ", layout, options->PosX, options->PosY, options->Width,
              options->Height);
    return options;
}

void NativeImmersiveView::Show() {
    if (!GetObject().ActiveInHierarchy()) return;
    auto* controller = NativeImmersiveController::Instance();
    if (!controller || !controller->IsReady()) return Log::Warning("NativeImmersiveController is not ready");
    controller->Show(*this);
    // Says that the request was handed over. The ad itself may come later, as the controller may
    // have to load one first.
    onAdShowed.Emit();
}

void NativeImmersiveView::Hide() {
    if (auto* controller = NativeImmersiveController::Existing()) controller->Hide();
    onAdHided.Emit();
}

void NativeImmersiveView::Refresh() {
    if (auto* controller = NativeImmersiveController::Existing()) controller->Refresh();
}

void NativeImmersiveView::ResetSize() {
    if (auto* controller = NativeImmersiveController::Instance()) controller->Show(*this);
}

void NativeImmersiveView::Register() {
    auto* controller = NativeImmersiveController::Instance();
    // The null test comes first, so the flag is set only when the handlers are really added. After
    // that, further calls add nothing twice.
    if (!controller || std::exchange(isEventRegistered, true)) return;
    controller->OnNeedShowAd.Add(this, &NativeImmersiveView::Show);
    controller->OnNeedHideAd.Add(this, &NativeImmersiveView::Hide);
}

Routine NativeImmersiveView::ShowRoutine() {
    // Show tests ActiveInHierarchy after the wait, so a view switched off in between asks for
    // nothing.
    co_await NextFrame();
    Show();
}

void NativeImmersiveOverlayMarker::OnEnable() {
    if (auto* controller = NativeImmersiveController::Instance()) controller->OnNeedHideAd.Emit();
}

void NativeImmersiveOverlayMarker::OnDisable() {
    if (auto* controller = NativeImmersiveController::Existing()) controller->OnNeedShowAd.Emit();
}
