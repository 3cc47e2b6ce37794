/*
 * Takes the graphic from this object when none is set, and colours the graphic itself, whereas
 * SetOpacity writes to the skeleton's colour.
 */
#include "kit/skeleton/spine_ui_animation_controller.h"

#include "engine/platform/log.h"

namespace Vantrel::SpineAnimation {

void SpineUIAnimationController::OnStart() {
    if (!spineSkeleton) spineSkeleton = GetObject().Get<SkeletonGraphic>();
    if (!spineSkeleton) Log::Error("SkeletonGraphic is null");
}

void SpineUIAnimationController::SetColor(Color32 color) {
    if (spineSkeleton) spineSkeleton->SetColor(color.ToColor());
}

}  // namespace Vantrel::SpineAnimation
