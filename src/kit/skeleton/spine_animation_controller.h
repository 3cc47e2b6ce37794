/*
 * Gives the shared controller a world skeleton through View(), and adds what only such a skeleton
 * has. Renderer and masking calls check their reference quietly, while the ghost properties all
 * pass through two templates that log when the ghost is missing.
 */
#pragma once

#include "engine/skeleton/world_skeleton.h"
#include "kit/skeleton/skeleton_controller.h"

namespace Vantrel::SpineAnimation {

// Controls a skeleton in the world, with its sorting, masking and ghost trail.
class SpineAnimationController : public SkeletonController {
public:
    // SetSkin passes this choice on for skin names that the data lacks.
    SpineAnimationController() : SkeletonController(Actions::Missing::Logged) {}

    // When unset, these two are looked for on the first frame.
    Ref<WorldSkeleton> spineSkeleton;
    Ref<MeshRenderer> meshSkeleton;
    bool useGhost = false;
    Ref<GhostTrail> skeletonGhost;

    // Preferred to assigning spineSkeleton, which would leave meshSkeleton on the old object.
    void ChangeSpineSkeleton(Ref<WorldSkeleton> skeleton);

    bool HaveMeshRenderer() const { return meshSkeleton; }
    void ActiveMeshSkeleton(bool value);
    void SetOrderLayer(int value);
    void SetSortingLayer(std::string value);

    MaskInteraction SpriteMaskInteraction() const;
    void SetSpriteMaskInteraction(MaskInteraction value);

    // Logs when there is none, and so do all the ghost properties.
    bool HaveGhost() const;
    bool GhostEnable() const { return Ghost(&GhostTrail::spawning); }
    void SetGhostEnable(bool value) { SetGhost(&GhostTrail::spawning, value); }
    float GhostSpawnInterval() const { return Ghost(&GhostTrail::spawnInterval); }
    void SetGhostSpawnInterval(float value) { SetGhost(&GhostTrail::spawnInterval, value); }
    int GhostSpawnMaximum() const { return Ghost(&GhostTrail::maximumGhosts); }
    void SetGhostSpawnMaximum(int value) { SetGhost(&GhostTrail::maximumGhosts, value); }
    float GhostFadeSpeed() const { return Ghost(&GhostTrail::fadeSpeed); }
    void SetGhostFadeSpeed(float value) { SetGhost(&GhostTrail::fadeSpeed, value); }
    Color32 GhostColor() const { return Ghost(&GhostTrail::color); }
    void SetGhostColor(Color32 value) { SetGhost(&GhostTrail::color, value); }

    void OnStart() override;

private:
    // The base asks for this at each use, so a changed reference takes effect at once, even for
    // requests already waiting.
    SkeletonView* View() const override { return spineSkeleton; }

    // T comes from the member pointer: spawnInterval gives float, spawning gives bool. Without a
    // ghost the result is T{}, so 0 or false for these.
    template <class T>
    T Ghost(T GhostTrail::*setting) const {
        return HaveGhost() ? *skeletonGhost.*setting : T{};
    }
    // T is deduced from both arguments, so the value must have exactly the field's type; an int
    // for a float field does not compile.
    template <class T>
    void SetGhost(T GhostTrail::*setting, T value) {
        if (HaveGhost()) *skeletonGhost.*setting = value;
    }
};

}  // namespace Vantrel::SpineAnimation

using Vantrel::SpineAnimation::SpineAnimationController;
