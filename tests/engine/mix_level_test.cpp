#include "engine/audio/mix_level.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/sound_file.h"

namespace {

constexpr int kRate = 48000;

double Decibels(double gain) {
    return 20 * std::log10(gain);
}

TEST(MixLevel, MeasuresTheSumRoundTheSeam) {
    const std::string folder = testing::TempDir() + "mix_level_";
    const auto write = [&](const std::string& name, const std::vector<float>& stereo) {
        SoundFile::CreateWav(folder + name).Write(stereo);
        return folder + name;
    };
    std::vector<float> tone;
    for (int i = 0; i < kRate; ++i)
        tone.insert(tone.end(), 2, 0.25f * std::sin(2 * std::numbers::pi * 1000 * i / kRate));
    const std::string one = write("tone.wav", tone);
    const MixLevel alone = MixLevel::Of(std::vector{one});
    EXPECT_NEAR(alone.truePeak, Decibels(0.25f), 0.05);
    // EBU R128 reads a sine at 1 kHz in both channels at the level of its peak.
    EXPECT_NEAR(alone.loudness, Decibels(0.25f), 0.1);
    const MixLevel twice = MixLevel::Of(std::vector{one, one});
    EXPECT_NEAR(twice.truePeak - alone.truePeak, 6.02, 0.05);
    EXPECT_NEAR(twice.loudness - alone.loudness, 6.02, 0.05);

    // Two samples side by side swell between them, and the loop brings its first after its last.
    std::vector<float> seam(2 * kRate);
    seam.front() = seam[1] = seam[seam.size() - 2] = seam.back() = 0.5f;
    EXPECT_GT(MixLevel::Of(std::vector{write("seam.wav", seam)}).truePeak, Decibels(0.6f));
    EXPECT_THROW(MixLevel::Of(std::vector{folder + "missing.wav"}), std::runtime_error);
}

}  // namespace
