#pragma once

#include <memory>

#include "engine/scene/signal.h"
#include "engine/skeleton/skeleton.h"

// One play of an animation on a track. Its callbacks run from the per-frame update, and may change the
// tracks or the skeleton's data. Wrap in WhileAlive whatever can go before the skeleton does.
struct TrackEntry {
    static constexpr float kDefaultMixSeconds = 0.12f;

    const SkeletonAnimation* animation;
    bool loop = false;
    float timeScale = 1;
    // How long it takes to blend in when it replaces another entry.
    float mixDuration = kDefaultMixSeconds;
    // Since it began, over all passes.
    double time = 0;
    Callback<> onStart;
    // At the end of every pass.
    Callback<> onComplete;
};

// The animations playing on one skeleton. Higher tracks go over lower ones.
class AnimationState {
public:
    // `wake` is called when something starts to play.
    AnimationState(Skeleton& skeleton, std::function<void()> wake)
        : skeleton_(skeleton), wake_(std::move(wake)) {}

    // Replaces what plays and waits on the track. Null, and nothing changes, when the data lacks the
    // animation. The entry is good until its track changes.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    // Plays when the entry before it has finished a pass, or at once on an empty track.
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop);
    // Null when the track is empty. An entry that has played to its end stays, holding its last pose.
    TrackEntry* Current(int track) const;
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    // With no track left the skeleton stays as it stands.
    void ClearTrack(int track);
    void ClearTracks();

    // False when there is nothing left that moves.
    bool Update(float seconds);
    // Poses the skeleton.
    void Apply();

    // The animations' own named events.
    Signal<const TrackEntry&, const SkeletonAnimation::Event&> onEvent;

private:
    struct Play : TrackEntry {
        bool started = false;
        bool finished = false;
    };
    // The entry that plays, then those that wait.
    using Track = std::vector<std::shared_ptr<Play>>;

    TrackEntry* Put(int track, std::string_view name, bool loop, bool replace);
    void UpdateTrack(int track, float seconds);
    void BlendInto(std::shared_ptr<const Play> play);
    bool IsMoving() const;

    Skeleton& skeleton_;
    std::function<void()> wake_;
    std::vector<Track> tracks_;
    // A blend starts from the pose last shown, so one that cuts into another is as smooth as any.
    std::shared_ptr<const Play> blending_;
    SkeletonPose blendFrom_;
    float blendTime_ = 0;
    bool applied_ = false;
};
