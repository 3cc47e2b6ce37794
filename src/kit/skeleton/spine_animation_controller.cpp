/*
 * Finds the world skeleton and its mesh renderer on start, then passes sorting settings to the
 * renderer and masking to the skeleton. Either reference may be null, in which case the setters do
 * nothing.
 */
#include "kit/skeleton/spine_animation_controller.h"

#include "engine/platform/log.h"

namespace Vantrel::SpineAnimation {

void SpineAnimationController::OnStart() {
    const auto require = [this] {
        if (!spineSkeleton) Log::Error("WorldSkeleton is null");
        return HaveSkeleton();
    };
    if (!spineSkeleton) spineSkeleton = GetObject().Get<WorldSkeleton>();
    require();
    if (meshSkeleton || !require()) return;
    // The renderer is taken from the skeleton's object, which need not be the one that holds this
    // controller.
    meshSkeleton = spineSkeleton->GetObject().Get<MeshRenderer>();
    if (!meshSkeleton) Log::Error("Mesh is null");
}

void SpineAnimationController::ChangeSpineSkeleton(Ref<WorldSkeleton> skeleton) {
    spineSkeleton = skeleton;
    // Both references change together, so that sorting never goes on acting on the previous
    // skeleton's renderer. A null skeleton clears both.
    meshSkeleton = skeleton ? skeleton->GetObject().Get<MeshRenderer>() : nullptr;
}

void SpineAnimationController::ActiveMeshSkeleton(bool value) {
    if (meshSkeleton) meshSkeleton->SetEnabled(value);
}

void SpineAnimationController::SetOrderLayer(int value) {
    if (meshSkeleton) meshSkeleton->sortingOrder = value;
}

void SpineAnimationController::SetSortingLayer(std::string value) {
    if (meshSkeleton) meshSkeleton->sortingLayerName = std::move(value);
}

MaskInteraction SpineAnimationController::SpriteMaskInteraction() const {
    return spineSkeleton ? spineSkeleton->maskInteraction : MaskInteraction::None;
}

void SpineAnimationController::SetSpriteMaskInteraction(MaskInteraction value) {
    if (spineSkeleton) spineSkeleton->maskInteraction = value;
}

// Logs on each call, so reading a ghost property every frame without a ghost logs every frame.
bool SpineAnimationController::HaveGhost() const {
    if (!skeletonGhost) Log::Error("GhostTrail is null");
    return skeletonGhost;
}

}  // namespace Vantrel::SpineAnimation
