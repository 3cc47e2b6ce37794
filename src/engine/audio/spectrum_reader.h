#pragma once

#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_file.h"

// Analyses a clip as it plays. It reads along in the file, so it needs neither a device nor decoded samples.
class SpectrumReader {
public:
    SpectrumReader(AudioClip clip, std::size_t bands);

    bool Suits(AudioClip clip, std::size_t bands) const {
        return clip == clip_ && bands * 2 == window_.size();
    }
    void Read(double seconds, std::span<float> bands);

private:
    void Analyse(std::int64_t frame);
    void MoveTo(std::int64_t frame);

    AudioClip clip_;
    SoundFile file_;
    std::int64_t nextFrame_ = 0;
    std::int64_t analysedFrame_ = -1;
    std::vector<float> window_;
    std::vector<float> frames_;
    std::vector<float> windowed_;
    std::vector<float> bins_;  // real and imaginary parts in turn
    std::vector<std::max_align_t> plan_;
};
