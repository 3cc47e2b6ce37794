#pragma once

#include <filesystem>
#include <memory>

#include <fluidsynth.h>

#include "bake/music/audio.h"
#include "bake/music/score.h"

namespace bake::music {

// Plays tracks on the instruments of a sound bank. Use one for each thread.
class Sampler {
public:
    explicit Sampler(const std::filesystem::path& soundBank);

    bool HasInstrument(const Track& track) const;

    // The track's dry sound, with its first beat on frame 0.
    Audio Play(const Track& track, size_t frames);

private:
    void SetUpChannels(const Track& track);

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_;
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_;
    int bank_ = FLUID_FAILED;
};

}  // namespace bake::music
