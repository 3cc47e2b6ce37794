#pragma once

#include <array>
#include <span>

#include "engine/audio/audio_clip.h"

class AudioSource;

namespace BoppletBeat {

// The different loops that a stage plays together, each once, in no order.
class StageBand {
public:
    static constexpr int kMost = 7;

    // A loop that is there already, or one too many, is left out.
    void Add(AudioClip clip);
    std::span<const AudioClip> Loops() const { return std::span(loops_).first(size_); }
    int Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    bool Contains(AudioClip clip) const;
    friend bool operator==(const StageBand& a, const StageBand& b);

private:
    std::array<AudioClip, kMost> loops_{};
    int size_ = 0;
};

// How far the stage turns a band down. A band is measured in the background the first time it is asked about,
// and until then it gets the gain for the worst band of its size, which is never louder. A band that is heard
// for the first time is taken up at once; otherwise the gain falls at once and rises gently, so that a band
// whose measure comes later swells a little rather than jumps.
namespace StageLevel {

// Once a frame, with the band that is heard now. A band that was not heard in the frame before begins anew.
float Gain(const StageBand& heard);
// Measures a band that is to come, so that its gain is ready when it begins.
void Prepare(const StageBand& band);
// The most that the band may be turned up to for the coming two mixes and leave room under the ceiling for
// the one-shots that `over` is about to play: the first mix hears this frame's gain, and the next is taken
// from it to the next frame's. A band's loudest moments give way, and only while something rings over them.
// Once a frame, with one of the band's loops, which play in step.
float Room(const StageBand& heard, const AudioSource& loop, const AudioSource& over);

}  // namespace StageLevel

}  // namespace BoppletBeat
