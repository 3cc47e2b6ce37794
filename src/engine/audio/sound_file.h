#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct sf_private_tag;

// An open sound file. Samples are floats, a frame's channels side by side. Failures are thrown.
class SoundFile {
public:
    static SoundFile Open(const std::string& path);
    // A 16-bit stereo WAV file at the engine's sample rate, complete once this is destroyed.
    static SoundFile CreateWav(const std::string& path);

    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    std::int64_t Frames() const { return frames_; }

    void Seek(std::int64_t frame);
    // Gives the number of frames read; past the end the samples are 0.
    std::int64_t Read(std::span<float> samples);
    void Write(std::span<const float> samples);

private:
    struct Closer {
        void operator()(sf_private_tag* file) const;
    };

    SoundFile(const std::string& path, bool create);

    std::unique_ptr<sf_private_tag, Closer> file_;
    int channels_ = 0;
    int sampleRate_ = 0;
    std::int64_t frames_ = 0;
};
