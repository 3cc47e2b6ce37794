#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>

#include "engine/audio/audio_clip.h"

// The sound library's side: the device, decoded clips and the voices that play them.
class Speaker {
public:
    using Voice = unsigned;  // 0 is none

    struct Settings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        friend bool operator==(const Settings&, const Settings&) = default;
    };

    // Gone: it was there and has been unplugged, or its sound server has stopped.
    enum class Link { Opening, Open, Missing, Gone };

    // Decoded clips, played or idle, are kept up to this size: the music, every short sound and a full stage's
    // loops with room to spare. A clip makes room only by pushing out idle ones no longer than itself, those of its
    // own length and wanted longest ago first. Once the budget is reached the sounds keep to one size: a loop takes
    // the place of a loop, and the music, the longest, is decoded once.
    static constexpr std::size_t kBudgetBytes = 30 << 20;

    // A device is opened in the background. Without one no voice is ever given.
    explicit Speaker(bool loopback, std::size_t budgetBytes = kBudgetBytes);
    ~Speaker();

    // Asks the library, so once a second is often enough.
    Link CheckDevice() const;

    // Starts decoding if need be. True once there is nothing more to wait for, even if it failed.
    bool Prepare(AudioClip clip);

    // Readies a voice on a prepared clip. `fadeIn` is for a start that may fall in the middle of a wave.
    Voice Cue(AudioClip clip, double seconds, bool fadeIn, const Settings& settings);
    // Starts all the cued voices on one sample.
    void StartCued();
    void Adjust(Voice voice, const Settings& settings);
    // In seconds, where in its clip a looping voice is about to be mixed. Nothing for any other voice.
    std::optional<double> LoopPosition(Voice voice) const;
    // Fades the voice out and takes it back.
    void Release(Voice voice);
    // The true peaks of a decoded clip of up to five seconds, span by span as MixLevel gives them; none at
    // all for one that could not be decoded and so plays nothing. Nothing is known of a longer clip, or one
    // that is yet to be decoded.
    std::optional<std::span<const float>> Peaks(AudioClip clip) const;

    // Once a frame: stops the voices that have faded and makes room within the budget for the clips just decoded.
    void Tidy(double seconds);
    // Loopback only.
    void Render(std::span<float> stereo);
    // What the decoded clips take, played or idle.
    std::size_t DecodedBytes() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
