/*
 * Drives one skeleton through View(), which a derived class supplies and which may be null.
 * Requests that need animation data go through WhenReady, which runs them at once or starts a
 * routine that waits; the other methods act directly and check View() first. currentAnimationState
 * holds the name last asked for through Request, not what is playing, and SetAnimation and
 * SetAnimationWithMixDuration compare against it to skip repeats.
 */
#include "kit/skeleton/skeleton_controller.h"

namespace Vantrel::SpineAnimation {

using Actions::Missing;

// With needsData false, the action needs only a skeleton to exist. The waiting lambda calls View()
// again instead of keeping a reference, so it acts on the skeleton that is set when the wait ends.
void SkeletonController::WhenReady(std::function<void(SkeletonView&)> action, bool needsData) {
    if (!GetObject().ActiveInHierarchy()) return;
    const auto ready = [this, needsData] { return View() && (!needsData || View()->IsReady()); };
    if (ready()) return action(*View());
    StartRoutine(Actions::WaitSkeleton(ready, [this, action = std::move(action)] { action(*View()); }));
}

// The name is recorded before the skeleton is ready, so a repeat made during the wait is skipped
// too. The check for an active object comes before that, although WhenReady has its own: a dropped
// request must not leave its name behind, or asking again once active would do nothing.
void SkeletonController::Request(Actions::Play play, Missing missing) {
    if (!GetObject().ActiveInHierarchy()) return;
    currentAnimationState = play.name;
    WhenReady([play = std::move(play), missing](SkeletonView& view) {
        Actions::SetAnimation(view, play, missing);
    });
}

void SkeletonController::SetSkin(Names nameSkins) {
    WhenReady([this, names = std::move(nameSkins)](SkeletonView& view) {
        Actions::CombineSkins(view, names, missingSkins_);
    });
}

void SkeletonController::ChangeSkeletonDataAsset(SkeletonDataAsset dataAsset, Names nameSkins) {
    const auto swap = [this, dataAsset, nameSkins](SkeletonView& view) {
        Actions::SwapData(view, dataAsset, nameSkins);
        // SetSkin finds the skeleton ready here and so combines the skins at once. If the new
        // asset left it unready, no skins are combined.
        if (view.IsReady()) SetSkin(nameSkins);
    };
    WhenReady(swap, false);
}

void SkeletonController::SetAnimation(std::string name, bool loop, float timeScale, Callback<> callBack,
                                      Callback<> callBackStart) {
    // A skipped call drops its loop flag, time scale and callbacks as well. The name also stays
    // after a play that does not loop has ended, so replaying it takes ResetAnimationState or
    // SetAnimationLoopSame.
    if (name != currentAnimationState)
        Request({name, loop, timeScale, callBack, callBackStart}, Missing::Silent);
}

void SkeletonController::SetAnimationWithMixDuration(std::string name, bool loop, float timeScale,
                                                     float mixDuration, Callback<> callBack,
                                                     Callback<> callBackStart) {
    if (name == currentAnimationState) return;
    Request({name, loop, timeScale, callBack, callBackStart, mixDuration}, Missing::Logged);
}

void SkeletonController::SetAnimationLoopSame(std::string name, bool loop, float timeScale,
                                              Callback<> callBack, Callback<> callBackStart) {
    Request({name, loop, timeScale, callBack, callBackStart}, Missing::Logged);
}

void SkeletonController::SetAnimationWithLoopCount(std::string name, int loopCount, float timeScale,
                                                   Callback<> callBack, Callback<> callBackStart) {
    SetAnimationLoopSame(name, true, timeScale, Actions::FromPass(loopCount, callBack), callBackStart);
}

// Leaves currentAnimationState alone, so queued animations do not affect which names SetAnimation
// skips.
void SkeletonController::AddAnimation(const AnimationReference& animation, bool loop, int trackIndex,
                                      float timeScale, Callback<> callBack, Callback<> callBackStart) {
    const Actions::Play play{animation.name, loop, timeScale, callBack, callBackStart};
    WhenReady([=](SkeletonView& view) { Actions::AddAnimation(view, trackIndex, play); });
}

void SkeletonController::SetTimeScaleCurrentAnim(int trackIndex, float timeScale) {
    WhenReady([=](SkeletonView& view) { Actions::SetTimeScale(view, trackIndex, timeScale); });
}

bool SkeletonController::HasAnimation(const std::string& name) const {
    return View() && View()->DataAsset()->FindAnimation(name);
}

float SkeletonController::GetTimeDurationOfAnimation(const std::string& name) const {
    return View() ? Actions::Duration(*View(), name) : 0;
}

bool SkeletonController::IsSameSkeletonDataAsset(SkeletonDataAsset skeletonDataAsset) const {
    return View() && View()->DataAsset() == skeletonDataAsset;
}

// Nothing is held here: without a skeleton the handler is dropped, and a skeleton given later
// needs a call of its own.
void SkeletonController::SetAnimationStateEvent(EventHandler handler) {
    if (View()) View()->State().onEvent.Add(*this, std::move(handler));
}

void SkeletonController::ClearTrack() {
    if (!View()) return;
    // Without this, SetAnimation would skip the cleared animation when asked for it again.
    ResetAnimationState();
    View()->State().ClearTracks();
    View()->GetSkeleton().SetToSetupPose();
}

void SkeletonController::ClearTrack(int id) {
    if (!View()) return;
    View()->State().ClearTrack(id);
    View()->GetSkeleton().SetToSetupPose();
}

void SkeletonController::ClearTrackAdd() {
    if (!View()) return;
    // With three tracks this clears 2, then 1. With one track or none the loop does not run, so
    // the pose is not reset either.
    for (int id = View()->State().TrackCount() - 1; id > 0; --id) ClearTrack(id);
}

void SkeletonController::SetTimeScaleMain(float value) {
    if (View()) View()->timeScale = value;
}

// Zero can mean no skeleton, nothing on track 0, or an entry whose scale is zero.
float SkeletonController::TimeScaleCurrentAnim() const {
    const TrackEntry* entry = View() ? View()->State().Current(0) : nullptr;
    return entry ? entry->timeScale : 0;
}

// The type of a lone argument picks the overload: 2.0f sets scale 2 on track 0 at once, while 2
// means track 2 at scale 1 and waits for data.
void SkeletonController::SetTimeScaleCurrentAnim(float value) {
    if (View()) Actions::SetTimeScale(*View(), 0, value);
}

void SkeletonController::SetOpacity(float value) {
    if (View()) View()->GetSkeleton().color.a = value;
}

void SkeletonController::SetFadeOpacity(float value, float speed, Callback<> callBack) {
    // A fade asked of an inactive object is dropped, and its callback does not run.
    if (!GetObject().ActiveInHierarchy()) return;
    StartRoutine(Actions::FadeOpacity([this] { return View(); }, value, speed, callBack));
}

void SkeletonController::SetColorSkeletonSlot(const Names& nameSlots, Color color) {
    if (View()) Actions::ColorSlots(*View(), nameSlots, color);
}

void SkeletonController::SetScaleSkeleton(Vec2 scale) {
    if (View()) View()->GetSkeleton().scale = scale;
}

}  // namespace Vantrel::SpineAnimation
