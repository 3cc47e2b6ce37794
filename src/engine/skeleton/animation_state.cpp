/*
 * Runs queues of animations on numbered tracks and poses one skeleton from them. The front entry
 * of a track plays and the rest wait: Update advances time, fires callbacks and moves the queue
 * on, then Apply writes the front entries over the setup pose. When one entry gives way to
 * another, the pose last shown is copied and Apply blends from it. There is one blend for the
 * whole skeleton, so a newer change on another track takes it over.
 */
#include "engine/skeleton/animation_state.h"

#include <algorithm>

namespace {

float TimeInPass(const TrackEntry& entry) {
    const double duration = entry.animation->duration;
    // At 5 seconds, an animation of 2 seconds is sampled at 1 if it loops and at 2 if not. A zero
    // duration must not reach fmod, which would give NaN.
    return static_cast<float>(entry.loop && duration > 0 ? std::fmod(entry.time, duration)
                                                         : std::min(entry.time, duration));
}

void Blend(const SkeletonPose& from, SkeletonPose& to, float share) {
    for (std::size_t i = 0; i < from.bones.size(); ++i) {
        const BonePose& start = from.bones[i];
        BonePose& bone = to.bones[i];
        bone.position = Lerp(start.position, bone.position, share);
        bone.scale = Lerp(start.scale, bone.scale, share);
        // Turns the shorter way: from 350 to 10 degrees the remainder is 20, so half a share gives
        // 360 rather than 180.
        bone.rotation = start.rotation + std::remainder(bone.rotation - start.rotation, 360.f) * share;
    }
    // Only colours blend here; attachments switch at once.
    for (std::size_t i = 0; i < from.slots.size(); ++i) {
        to.slots[i].color = Lerp(from.slots[i].color, to.slots[i].color, share);
    }
}

}  // namespace

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    return Put(track, name, loop, true);
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop) {
    return Put(track, name, loop, false);
}

TrackEntry* AnimationState::Put(int track, std::string_view name, bool loop, bool replace) {
    const SkeletonAnimation* animation = skeleton_.Data().FindAnimation(name);
    if (!animation || track < 0) return nullptr;
    if (track >= TrackCount()) tracks_.resize(track + 1);

    const auto play = std::make_shared<Play>(Play{{animation, loop}});
    // An empty track has no entry to blend from, so a play there starts no blend of its own.
    if (replace && Current(track)) {
        tracks_[track].clear();
        BlendInto(play);
    }
    tracks_[track].push_back(play);
    wake_();
    return play.get();
}

TrackEntry* AnimationState::Current(int track) const {
    return track >= 0 && track < TrackCount() && !tracks_[track].empty() ? tracks_[track].front().get()
                                                                         : nullptr;
}

void AnimationState::ClearTrack(int track) {
    if (!Current(track)) return;
    // Poses at the current time first, because once the last track is gone Apply does nothing and
    // this pose stays.
    Apply();
    if (tracks_[track].front() == blending_) blending_ = nullptr;
    tracks_[track].clear();
    while (!tracks_.empty() && tracks_.back().empty()) tracks_.pop_back();
    // The next play then starts without a blend, as after construction.
    if (tracks_.empty()) applied_ = false;
}

void AnimationState::ClearTracks() {
    Apply();
    tracks_.clear();
    blending_ = nullptr;
    applied_ = false;
}

bool AnimationState::Update(float seconds) {
    blendTime_ += seconds;
    if (blending_ && blendTime_ >= blending_->mixDuration) blending_ = nullptr;
    for (int track = 0; track < TrackCount(); ++track) {
        if (Current(track)) UpdateTrack(track, seconds);
    }
    return IsMoving();
}

void AnimationState::UpdateTrack(int track, float seconds) {
    // Any callback may take this entry off its track, and then the rest of its news is dropped.
    const std::shared_ptr<Play> play = tracks_[track].front();
    // Comparing addresses is sound because play is held above: no new entry can be given its
    // address meanwhile.
    const auto stillPlays = [&] { return Current(track) == play.get(); };
    const SkeletonAnimation& animation = *play->animation;
    const double duration = animation.duration;

    if (!std::exchange(play->started, true)) play->onStart();
    const double before = play->time;
    // A negative time scale holds the entry still, as time must not run back past events already
    // fired.
    play->time += std::max(0.f, seconds * play->timeScale);

    const bool repeats = play->loop && duration > 0;
    // An entry that finished earlier counts as ended, so one added behind it later takes over on
    // the next update.
    bool passEnded = play->finished;
    // One turn for each pass touched by this step. With a duration of 2, going from 1.5 to 4.5
    // visits passes 0, 1 and 2 and completes the first two.
    for (double pass = repeats ? std::floor(before / duration) : 0; !play->finished && stillPlays(); ++pass) {
        const bool reachesEnd = play->time >= (pass + 1) * duration;
        for (const SkeletonAnimation::Event& event : animation.events) {
            const double at = pass * duration + event.time;
            // An event exactly at the new time waits for the next update, whose range begins
            // there. One at the very end of a pass fires now, before onComplete.
            if (at >= before && (at < play->time || reachesEnd) && stillPlays()) onEvent.Emit(*play, event);
        }
        if (!reachesEnd || !stillPlays()) break;
        passEnded = true;
        play->finished = !repeats;
        play->onComplete();
    }

    if (passEnded && stillPlays() && tracks_[track].size() > 1) {
        // The next entry begins at time 0, without the time left over from this step; its onStart
        // comes with the next update.
        tracks_[track].erase(tracks_[track].begin());
        BlendInto(tracks_[track].front());
    }
}

void AnimationState::BlendInto(std::shared_ptr<const Play> play) {
    // Until Apply has run there is no shown pose to blend from.
    if (!applied_) return;
    blendFrom_ = skeleton_.Pose();
    blending_ = std::move(play);
    blendTime_ = 0;
}

bool AnimationState::IsMoving() const {
    // Looking at the last entry is enough: if others wait behind a finished one, the queue still
    // has to move on.
    return blending_ || std::ranges::any_of(tracks_, [](const Track& track) {
               return !track.empty() && !track.back()->finished;
           });
}

void AnimationState::Apply() {
    if (tracks_.empty()) return;
    applied_ = true;
    SkeletonPose& pose = skeleton_.BeginPose();
    for (const Track& track : tracks_) {
        if (!track.empty()) track[0]->animation->Apply(TimeInPass(*track[0]), skeleton_.Data().setup, pose);
    }
    // This also keeps a mix duration of 0 from dividing by zero.
    if (blending_ && blendTime_ < blending_->mixDuration) {
        Blend(blendFrom_, pose, blendTime_ / blending_->mixDuration);
    }
}
