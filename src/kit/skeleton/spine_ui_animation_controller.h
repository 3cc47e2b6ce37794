#pragma once

#include "engine/skeleton/skeleton_graphic.h"
#include "kit/skeleton/skeleton_controller.h"

namespace Vantrel::SpineAnimation {

// Controls a skeleton in the UI.
class SpineUIAnimationController : public SkeletonController {
public:
    SpineUIAnimationController() : SkeletonController(Actions::Missing::Silent) {}

    // When unset, the one on this object is taken on the first frame.
    Ref<SkeletonGraphic> spineSkeleton;

    // Held requests will act on the new one.
    void ChangeSpineSkeleton(Ref<SkeletonGraphic> skeleton) { spineSkeleton = skeleton; }
    void SetColor(Color32 color);

    void OnStart() override;

private:
    SkeletonView* View() const override { return spineSkeleton; }
};

}  // namespace Vantrel::SpineAnimation

using Vantrel::SpineAnimation::SpineUIAnimationController;
