#pragma once

#include <memory>
#include <span>
#include <string>

struct sf_private_tag;

// A 16-bit stereo recording at the engine's sample rate. Failures are thrown.
class WavFile {
public:
    explicit WavFile(const std::string& path);

    // Left and right samples in turn, full scale at 1.
    void Append(std::span<const float> samples);

private:
    std::string path_;
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file_;
};
