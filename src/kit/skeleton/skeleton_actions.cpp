/*
 * Carries out the skeleton operations on a view that the caller has already judged fit to use.
 * Playing goes through Configure, which fills in the track entry; skins and slots are looked up by
 * name, and a name that is not found does not stop the rest. The two routines take their arguments
 * by value, because they outlive the call that starts them.
 */
#include "kit/skeleton/skeleton_actions.h"

#include "engine/platform/log.h"
#include "engine/routine/time.h"

namespace Vantrel::SpineAnimation::Actions {
namespace {

// Each step of the fade covers only a share of the remaining way, so without this margin it could
// creep towards the goal for a very long time.
constexpr float kFadeSnap = 0.05f;

void Configure(TrackEntry* entry, const Play& play, Missing missing) {
    if (!entry) {
        if (missing == Missing::Logged) Log::Error("{} is null", play.name);
        return;
    }
    entry->timeScale = play.timeScale;
    entry->mixDuration = play.mixDuration;
    entry->onStart = play.callBackStart;
    entry->onComplete = play.callBack;
}

const SkeletonData::Skin* FindSkin(SkeletonDataAsset asset, const std::string& name, Missing missing) {
    const SkeletonData::Skin* skin = asset->FindSkin(name);
    if (!skin && missing == Missing::Logged) Log::Error("Name skin {} is null", name);
    return skin;
}

}  // namespace

Callback<> FromPass(int loopCount, Callback<> callBack) {
    // The counter lives in the returned callable, so each call to FromPass starts a new count.
    // With loopCount 3, passes 1 and 2 are swallowed; a count of 1 or less lets every pass
    // through.
    return [=, passes = 0]() mutable {
        if (++passes >= loopCount) callBack();
    };
}

void SetAnimation(SkeletonView& view, const Play& play, Missing missing) {
    Configure(view.State().SetAnimation(0, play.name, play.loop), play, missing);
}

void AddAnimation(SkeletonView& view, int trackIndex, const Play& play) {
    Configure(view.State().AddAnimation(trackIndex, play.name, play.loop), play, Missing::Logged);
}

void SetTimeScale(SkeletonView& view, int trackIndex, float timeScale) {
    if (TrackEntry* entry = view.State().Current(trackIndex)) entry->timeScale = timeScale;
}

float Duration(SkeletonView& view, const std::string& name) {
    const SkeletonAnimation* animation = view.DataAsset()->FindAnimation(name);
    if (!animation) Log::Error("{} is null", name);
    return animation ? animation->duration : 0;
}

void CombineSkins(SkeletonView& view, const Names& nameSkins, Missing missing) {
    // An empty list leaves the current skin as it is, and protects the call to front() below.
    if (nameSkins.empty()) return;
    std::vector<const SkeletonData::Skin*> skins;
    for (const std::string& name : nameSkins) {
        if (const auto* skin = FindSkin(view.DataAsset(), name, missing)) skins.push_back(skin);
    }
    // The combined skin takes the first requested name even if that skin was not found.
    view.GetSkeleton().SetSkin(nameSkins.front(), std::move(skins));
    // In Spine, slots can keep attachments of the previous skin until they are reset, so this has
    // to follow SetSkin.
    view.GetSkeleton().SetSlotsToSetupPose();
}

void SwapData(SkeletonView& view, SkeletonDataAsset asset, const Names& nameSkins) {
    // Searches the new asset, since the view still holds the old one at this point.
    const auto* first = nameSkins.empty() ? nullptr : FindSkin(asset, nameSkins.front(), Missing::Logged);
    view.SetDataAsset(asset, first ? first->name : "");
}

void ColorSlots(SkeletonView& view, const Names& nameSlots, Color color) {
    for (const std::string& name : nameSlots) {
        if (!view.GetSkeleton().SetSlotColor(name, color)) Log::Error("Slot {} was not found", name);
    }
}

Routine WaitSkeleton(std::function<bool()> ready, std::function<void()> action) {
    co_await Until([&] { return ready(); });
    action();
}

Routine FadeOpacity(Finder find, float value, float speed, Callback<> callBack) {
    // The view is fetched anew each frame, so neither it nor the alpha reference is held across
    // the wait, during which the skeleton may go away.
    while (SkeletonView* view = find()) {
        float& alpha = view->GetSkeleton().color.a;
        // Already at the goal: the routine ends without calling callBack.
        if (alpha == value) break;
        // At speed 2 and 0.1 s a frame, a fade from 1 to 0 goes 0.8, 0.64, 0.512 and so on, and
        // snaps on the 14th step. The clamp keeps a long frame from overshooting.
        alpha = Lerp(alpha, value, Clamp01(speed * Time::Delta()));
        if (std::abs(alpha - value) <= kFadeSnap) {
            alpha = value;
            callBack();
            break;
        }
        co_await NextFrame();
    }
}

}  // namespace Vantrel::SpineAnimation::Actions
