/*
 * Puts a common gate in front of the skeleton actions. Most requests pass through WhenReady or
 * WhenReadyEvenIfHidden, which test the skeleton's state at the time of the call, and then through
 * Await, which holds the action in a routine on this manager until the skeleton is ready. The held
 * lambdas copy their arguments, since they may run after the caller has returned. Swapping data
 * and fading skip the wait, and the static queries act directly on the skeleton they are given.
 */
#include "kit/skeleton/mix_skin_manager.h"

#include "engine/platform/log.h"

namespace Vantrel::SpineAnimation {
namespace {

using Actions::Missing;

bool IsUI(const SkeletonView* ske) {
    return dynamic_cast<const SkeletonGraphic*>(ske) != nullptr;
}

// Null counts as inactive, so every request gated by this test drops a null skeleton without a log
// entry.
bool IsActive(const SkeletonView* ske) {
    return ske && ske->GetObject().ActiveInHierarchy();
}

// Logs and gives null when the object has no MeshRenderer, so callers must test the result. The
// skeleton itself must not be null.
MeshRenderer* RendererOf(const SkeletonView* ske) {
    auto* renderer = ske->GetObject().Get<MeshRenderer>();
    if (!renderer) Log::Error("MeshRenderer is null");
    return renderer;
}

}  // namespace

void MixSkinManager::Await(Ref<SkeletonView> ske, std::function<void()> action) {
    if (!ske) return;
    // A destroyed skeleton also ends the wait, which could otherwise go on for ever. WaitSkeleton
    // then still calls its action, which is why the action is wrapped in WhileAlive first.
    StartRoutine(
        Actions::WaitSkeleton([ske] { return !ske || ske->IsReady(); }, ske->WhileAlive(std::move(action))));
}

void MixSkinManager::WhenReady(SkeletonView* ske, std::function<void()> action) {
    // Activity is tested only here, at the request. A skeleton switched off during the wait still
    // receives the action once it is ready.
    if (IsActive(ske)) Await(ske, std::move(action));
}

void MixSkinManager::WhenReadyEvenIfHidden(SkeletonView* ske, std::function<void()> action) {
    if (IsActive(ske) || IsUI(ske)) Await(ske, std::move(action));
}

void MixSkinManager::SetSkinSkeleton(SkeletonView* ske, Names nameSkins) {
    WhenReadyEvenIfHidden(ske, [=] { ChangeSkinSkeleton(*ske, nameSkins); });
}

void MixSkinManager::ClearAllTrack(SkeletonView* ske) {
    WhenReadyEvenIfHidden(ske, [=] {
        ske->State().ClearTracks();
        if (!IsUI(ske)) ske->GetSkeleton().SetToSetupPose();
    });
}

void MixSkinManager::SetSkeletonDataAsset(SkeletonView* ske, SkeletonDataAsset asset, Names nameSkins) {
    if (!IsActive(ske)) return;
    // The swap comes first because the skins must be looked up in the new data. It passes on only
    // the first skin name; the full list is combined below if the view is ready straight after the
    // swap, and is not queued otherwise.
    Actions::SwapData(*ske, asset, nameSkins);
    if (ske->IsReady()) ChangeSkinSkeleton(*ske, nameSkins);
}

void MixSkinManager::SetAnimation(SkeletonView* ske, std::string name, bool loop, float timeScale,
                                  Callback<> callBack, Callback<> callBackStart) {
    // Same path as an explicit mix time, with the track entry's default filled in.
    SetAnimationWithMixDuration(ske, name, loop, timeScale, TrackEntry::kDefaultMixSeconds, callBack,
                                callBackStart);
}

void MixSkinManager::SetAnimationWithMixDuration(SkeletonView* ske, std::string name, bool loop,
                                                 float timeScale, float mixDuration, Callback<> callBack,
                                                 Callback<> callBackStart) {
    const Actions::Play play{name, loop, timeScale, callBack, callBackStart, mixDuration};
    WhenReady(ske, [=] { Actions::SetAnimation(*ske, play, Missing::Logged); });
}

void MixSkinManager::SetAnimationLoopCount(SkeletonView* ske, std::string name, int loopCount,
                                           float timeScale, Callback<> callBack, Callback<> callBackStart) {
    // The count governs only the callback: the animation itself is set to loop and goes on after
    // loopCount passes. With a count of 3, callBack first runs at the end of the third pass, then
    // after each later one.
    SetAnimation(ske, name, true, timeScale, Actions::FromPass(loopCount, callBack), callBackStart);
}

void MixSkinManager::AddAnimation(SkeletonView* ske, const AnimationReference& animation, bool loop,
                                  int trackIndex, float timeScale, Callback<> callBack,
                                  Callback<> callBackStart) {
    // The name is copied out now, so the held action does not depend on the AnimationReference
    // outliving the wait.
    const Actions::Play play{animation.name, loop, timeScale, callBack, callBackStart};
    WhenReady(ske, [=] { Actions::AddAnimation(*ske, trackIndex, play); });
}

void MixSkinManager::SetAnimationStateEvent(SkeletonView* ske, EventHandler HandleAnimationStateEvent) {
    WhenReady(ske, [=] { ske->State().onEvent.Add(*ske, HandleAnimationStateEvent); });
}

void MixSkinManager::ClearTrack(SkeletonView* ske, int id) {
    WhenReady(ske, [=] { ske->State().ClearTrack(id); });
}

void MixSkinManager::ClearTrackAdd(SkeletonView* ske) {
    WhenReady(ske, [=] {
        // Track 0, which SetAnimation uses, is left playing. With three tracks this clears 2 and
        // then 1; with one or none it does nothing.
        for (int id = ske->State().TrackCount() - 1; id > 0; --id) ske->State().ClearTrack(id);
    });
}

void MixSkinManager::SetTimeScaleMain(SkeletonView* ske, float value) {
    WhenReady(ske, [=] { ske->timeScale = value; });
}

void MixSkinManager::SetTimeScaleCurrentAnim(SkeletonView* ske, float value) {
    // Changes only the entry now on track 0, and nothing if that track is empty. The next
    // SetAnimation brings its own time scale, whereas SetTimeScaleMain sets a value on the view
    // itself.
    WhenReady(ske, [=] { Actions::SetTimeScale(*ske, 0, value); });
}

void MixSkinManager::SetOpacity(SkeletonView* ske, float value) {
    // Does not stop a running fade, which carries on from this alpha towards its own goal.
    WhenReady(ske, [=] { ske->GetSkeleton().color.a = value; });
}

void MixSkinManager::SetColorSkeletonSlot(SkeletonView* ske, Names nameSlots, Color color) {
    WhenReady(ske, [=] { Actions::ColorSlots(*ske, nameSlots, color); });
}

void MixSkinManager::SetColorSkeleton(SkeletonGraphic* ske, Color color) {
    WhenReady(ske, [=] { ske->SetColor(color); });
}

void MixSkinManager::SetScaleSkeleton(SkeletonView* ske, Vec2 scale) {
    WhenReady(ske, [=] { ske->GetSkeleton().scale = scale; });
}

void MixSkinManager::SetScaleSkeletonX(SkeletonView* ske, float scale) {
    // Writes one component when the action runs, so the other axis keeps the value it has at that
    // moment.
    WhenReady(ske, [=] { ske->GetSkeleton().scale.x = scale; });
}

void MixSkinManager::SetScaleSkeletonY(SkeletonView* ske, float scale) {
    WhenReady(ske, [=] { ske->GetSkeleton().scale.y = scale; });
}

void MixSkinManager::SetOrderLayer(SkeletonView* ske, int value) {
    WhenReady(ske, [=] {
        if (MeshRenderer* renderer = RendererOf(ske)) renderer->sortingOrder = value;
    });
}

void MixSkinManager::SetSortingLayer(SkeletonView* ske, std::string value) {
    WhenReady(ske, [=] {
        if (MeshRenderer* renderer = RendererOf(ske)) renderer->sortingLayerName = value;
    });
}

void MixSkinManager::SetMaskInteraction(WorldSkeleton* ske, MaskInteraction maskInteraction) {
    WhenReady(ske, [=] { ske->maskInteraction = maskInteraction; });
}

void MixSkinManager::SetMaskable(SkeletonGraphic* ske, bool value) {
    WhenReady(ske, [=] { ske->maskable = value; });
}

void MixSkinManager::SetFadeOpacity(SkeletonView* ske, float value, float speed, Callback<> callBack) {
    if (!IsActive(ske)) return;
    // Looked up again on each step of the fade. Null ends the fade without its callback: that
    // happens when the skeleton is destroyed or, for a UI skeleton, inactive. A world skeleton is
    // still returned while inactive.
    const auto find = [view = Ref(ske)] { return IsUI(view) && !IsActive(view) ? nullptr : view.Get(); };
    StartRoutine(Actions::FadeOpacity(find, value, speed, callBack));
}

void MixSkinManager::ChangeSkinSkeleton(SkeletonView& ske, const Names& nameSkins) {
    // A name that is not found is logged and left out; the remaining skins are still combined.
    Actions::CombineSkins(ske, nameSkins, Missing::Logged);
}

bool MixSkinManager::HasAnimation(const SkeletonView& ske, const std::string& name) {
    return ske.DataAsset()->FindAnimation(name) != nullptr;
}

bool MixSkinManager::IsCurrentAnimation(SkeletonView& ske, const std::string& name) {
    // Looks at track 0 only, so an animation playing on a higher track gives false, as does an
    // empty track 0.
    const TrackEntry* entry = ske.State().Current(0);
    return entry && entry->animation->name == name;
}

float MixSkinManager::GetTimeDurationOfAnimation(WorldSkeleton& ske, const std::string& name) {
    // An unknown name is logged and gives 0, so a caller that uses this as a delay would not wait
    // at all.
    return Actions::Duration(ske, name);
}

float MixSkinManager::GetDurationOfAnimation(SkeletonGraphic& ske, const std::string& name) {
    return Actions::Duration(ske, name);
}

bool MixSkinManager::IsSameSkeletonDataAsset(const SkeletonView& ske, SkeletonDataAsset dataAsset) {
    return ske.DataAsset() == dataAsset;
}

}  // namespace Vantrel::SpineAnimation
