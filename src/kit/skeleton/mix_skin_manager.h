#pragma once

#include "core/singleton.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/world_skeleton.h"
#include "kit/skeleton/skeleton_actions.h"

namespace Vantrel::SpineAnimation {

// The controllers' operations for any skeleton, UI or world. A request is held until the skeleton has data,
// and refused while the skeleton's object is inactive. No name is ever skipped.
class MixSkinManager : public SingletonComponent<MixSkinManager> {
public:
    // Drops every held request and fade.
    void StopRoutines() { StopAllRoutines(); }

    // A UI skeleton takes these two even while it is inactive.
    void SetSkinSkeleton(SkeletonView* ske, Names nameSkins);
    // A UI skeleton keeps its pose; a world skeleton goes back to the setup pose.
    void ClearAllTrack(SkeletonView* ske);

    // Does not wait for data: this is how a skeleton without any gets some.
    void SetSkeletonDataAsset(SkeletonView* ske, SkeletonDataAsset asset, Names nameSkins);

    void SetAnimation(SkeletonView* ske, std::string name, bool loop, float timeScale = 1,
                      Callback<> callBack = nullptr, Callback<> callBackStart = nullptr);
    void SetAnimationWithMixDuration(SkeletonView* ske, std::string name, bool loop, float timeScale = 1,
                                     float mixDuration = 0.2f, Callback<> callBack = nullptr,
                                     Callback<> callBackStart = nullptr);
    void SetAnimationLoopCount(SkeletonView* ske, std::string name, int loopCount, float timeScale = 1,
                               Callback<> callBack = nullptr, Callback<> callBackStart = nullptr);
    void AddAnimation(SkeletonView* ske, const AnimationReference& animation, bool loop, int trackIndex = 1,
                      float timeScale = 1, Callback<> callBack = nullptr, Callback<> callBackStart = nullptr);
    void SetAnimationStateEvent(SkeletonView* ske, EventHandler HandleAnimationStateEvent);
    void ClearTrack(SkeletonView* ske, int id);
    void ClearTrackAdd(SkeletonView* ske);
    void SetTimeScaleMain(SkeletonView* ske, float value);
    void SetTimeScaleCurrentAnim(SkeletonView* ske, float value);

    void SetOpacity(SkeletonView* ske, float value);
    void SetColorSkeletonSlot(SkeletonView* ske, Names nameSlots, Color color);
    void SetColorSkeleton(SkeletonGraphic* ske, Color color);
    void SetScaleSkeleton(SkeletonView* ske, Vec2 scale);
    void SetScaleSkeletonX(SkeletonView* ske, float scale);
    void SetScaleSkeletonY(SkeletonView* ske, float scale);
    void SetOrderLayer(SkeletonView* ske, int value);
    void SetSortingLayer(SkeletonView* ske, std::string value);
    void SetMaskInteraction(WorldSkeleton* ske, MaskInteraction maskInteraction = MaskInteraction::None);
    void SetMaskable(SkeletonGraphic* ske, bool value);

    // Starts at once. A UI skeleton's fade also ends when its object is switched off.
    void SetFadeOpacity(SkeletonView* ske, float value, float speed = 2, Callback<> callBack = nullptr);

    // These act at once.
    static void ChangeSkinSkeleton(SkeletonView& ske, const Names& nameSkins);
    static Vec2 GetScaleSkeleton(SkeletonView& ske) { return ske.GetSkeleton().scale; }
    static float GetScaleSkeletonX(SkeletonView& ske) { return GetScaleSkeleton(ske).x; }
    static float GetScaleSkeletonY(SkeletonView& ske) { return GetScaleSkeleton(ske).y; }
    static MaskInteraction GetMaskInteraction(const WorldSkeleton& ske) { return ske.maskInteraction; }
    static bool GetMaskable(const SkeletonGraphic& ske) { return ske.maskable; }
    static bool HasAnimation(const SkeletonView& ske, const std::string& name);
    static bool IsCurrentAnimation(SkeletonView& ske, const std::string& name);
    static float GetTimeDurationOfAnimation(WorldSkeleton& ske, const std::string& name);
    static float GetDurationOfAnimation(SkeletonGraphic& ske, const std::string& name);
    static bool IsSameSkeletonDataAsset(const SkeletonView& ske, SkeletonDataAsset dataAsset);

private:
    void WhenReady(SkeletonView* ske, std::function<void()> action);
    void WhenReadyEvenIfHidden(SkeletonView* ske, std::function<void()> action);
    void Await(Ref<SkeletonView> ske, std::function<void()> action);
};

// A settings asset with nothing in it.
struct SpineNameSettings {};

}  // namespace Vantrel::SpineAnimation

using Vantrel::SpineAnimation::MixSkinManager;
