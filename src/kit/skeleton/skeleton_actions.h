#pragma once

#include "engine/skeleton/skeleton_view.h"

namespace Vantrel::SpineAnimation {

using Names = std::vector<std::string>;
using EventHandler = std::function<void(const TrackEntry&, const SkeletonAnimation::Event&)>;

// What the two controllers and the service all do to a skeleton.
namespace Actions {

// What becomes of a name that the data lacks.
enum class Missing { Silent, Logged };

struct Play {
    std::string name;
    bool loop = false;
    float timeScale = 1;
    Callback<> callBack;
    Callback<> callBackStart;
    float mixDuration = TrackEntry::kDefaultMixSeconds;
};

// Wraps the callback of a looping play so that it runs from that pass on.
Callback<> FromPass(int loopCount, Callback<> callBack);

// On track 0.
void SetAnimation(SkeletonView& view, const Play& play, Missing missing);
void AddAnimation(SkeletonView& view, int trackIndex, const Play& play);
void SetTimeScale(SkeletonView& view, int trackIndex, float timeScale);
float Duration(SkeletonView& view, const std::string& name);

void CombineSkins(SkeletonView& view, const Names& nameSkins, Missing missing);
// The first name is the initial skin.
void SwapData(SkeletonView& view, SkeletonDataAsset asset, const Names& nameSkins);
void ColorSlots(SkeletonView& view, const Names& nameSlots, Color color);

// Finds the skeleton anew each frame, since a controller may be given another meanwhile.
using Finder = std::function<SkeletonView*()>;

Routine WaitSkeleton(std::function<bool()> ready, std::function<void()> action);
// Ends, without a call, as soon as the finder gives none.
Routine FadeOpacity(Finder find, float value, float speed, Callback<> callBack);

}  // namespace Actions
}  // namespace Vantrel::SpineAnimation
