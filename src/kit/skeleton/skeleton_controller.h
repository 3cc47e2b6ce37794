#pragma once

#include "kit/skeleton/skeleton_actions.h"

namespace Vantrel::SpineAnimation {

// The game's handle on one skeleton, in the UI or in the world.
class SkeletonController : public Component {
public:
    // Requests for skins and animations are held until the skeleton has data, and dropped
    // when the object is inactive or is switched off meanwhile.
    void SetSkin(Names nameSkins);
    // Waits only for there to be a skeleton: this is how one without data gets some.
    void ChangeSkeletonDataAsset(SkeletonDataAsset dataAsset, Names nameSkins);

    // These two skip the name that was last asked for. `callBack` runs at the end of every pass.
    void SetAnimation(std::string name, bool loop, float timeScale = 1, Callback<> callBack = nullptr,
                      Callback<> callBackStart = nullptr);
    void SetAnimationWithMixDuration(std::string name, bool loop, float timeScale = 1,
                                     float mixDuration = 0.2f, Callback<> callBack = nullptr,
                                     Callback<> callBackStart = nullptr);
    // Restarts the animation if it is playing.
    void SetAnimationLoopSame(std::string name, bool loop, float timeScale = 1, Callback<> callBack = nullptr,
                              Callback<> callBackStart = nullptr);
    // Loops for good, and calls back from that pass on.
    void SetAnimationWithLoopCount(std::string name, int loopCount, float timeScale = 1,
                                   Callback<> callBack = nullptr, Callback<> callBackStart = nullptr);
    void AddAnimation(const AnimationReference& animation, bool loop, int trackIndex = 1, float timeScale = 1,
                      Callback<> callBack = nullptr, Callback<> callBackStart = nullptr);
    void SetTimeScaleCurrentAnim(int trackIndex, float timeScale = 1);

    // The rest acts at once. Without a skeleton, setters do nothing and getters give zero.
    bool HaveSkeleton() const { return View() != nullptr; }
    bool HasAnimation(const std::string& name) const;
    float GetTimeDurationOfAnimation(const std::string& name) const;
    bool IsSameSkeletonDataAsset(SkeletonDataAsset skeletonDataAsset) const;

    const std::string& CurrentAnimationState() const { return currentAnimationState; }
    void ResetAnimationState() { currentAnimationState.clear(); }
    void SetAnimationStateEvent(EventHandler handler);
    // The shape of a handler for the animations' own events.
    void HandleAnimationStateEvent([[maybe_unused]] const TrackEntry& trackEntry,
                                   [[maybe_unused]] const SkeletonAnimation::Event& e) {}

    // All tracks; one track, which does not forget the last name; all above track 0.
    void ClearTrack();
    void ClearTrack(int id);
    void ClearTrackAdd();

    float TimeScaleMain() const { return View() ? View()->timeScale : 0; }
    void SetTimeScaleMain(float value);
    float TimeScaleCurrentAnim() const;
    void SetTimeScaleCurrentAnim(float value);

    float Opacity() const { return View() ? View()->GetSkeleton().color.a : 0; }
    void SetOpacity(float value);
    void SetFadeOpacity(float value, float speed = 2, Callback<> callBack = nullptr);
    void SetColorSkeletonSlot(const Names& nameSlots, Color color);

    Vec2 ScaleSkeleton() const { return View() ? View()->GetSkeleton().scale : Vec2{}; }
    void SetScaleSkeleton(Vec2 scale);
    float ScaleSkeletonX() const { return ScaleSkeleton().x; }
    void SetScaleSkeletonX(float scale) { SetScaleSkeleton({scale, ScaleSkeletonY()}); }
    float ScaleSkeletonY() const { return ScaleSkeleton().y; }
    void SetScaleSkeletonY(float scale) { SetScaleSkeleton({ScaleSkeletonX(), scale}); }

protected:
    explicit SkeletonController(Actions::Missing missingSkins) : missingSkins_(missingSkins) {}

    // Null when there is none.
    virtual SkeletonView* View() const = 0;

private:
    void WhenReady(std::function<void(SkeletonView&)> action, bool needsData = true);
    void Request(Actions::Play play, Actions::Missing missing);

    Actions::Missing missingSkins_;
    std::string currentAnimationState;
};

}  // namespace Vantrel::SpineAnimation
