#include "game/beat/stage_band.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/audio/mix_level.h"
#include "engine/audio/sound_file.h"
#include "game/beat/stage_gain.h"
#include "support/engine_test.h"

namespace {

using namespace BoppletBeat;

constexpr int kRate = 48000;

float Decibels(float gain) {
    return 20 * std::log10(gain);
}

class StageLevelTest : public EngineTest {
protected:
    // A second of a tone, the same in both channels.
    std::string Tone(double hertz, float level) {
        const std::string path = fmt::format("{}/{}.wav", options.dataFolder, hertz);
        std::vector<float> stereo;
        for (int i = 0; i < kRate; ++i)
            stereo.insert(stereo.end(), 2, level * std::sin(2 * std::numbers::pi * hertz * i / kRate));
        SoundFile::CreateWav(path).Write(stereo);
        return path;
    }
    StageBand Band(std::initializer_list<std::string> paths) {
        StageBand band;
        for (const std::string& path : paths) band.Add(AudioClip::FromFile(path));
        return band;
    }
    // The gain of the band over this many frames, one call a frame as the slots make.
    std::vector<float> Over(const StageBand& band, int frames) {
        std::vector<float> gains;
        for (int frame = 0; frame < frames; ++frame) {
            gains.push_back(StageLevel::Gain(band));
            EXPECT_EQ(StageLevel::Gain(band), gains.back()) << "a second look in one frame";
            RunFrames();
        }
        return gains;
    }
};

TEST_F(StageLevelTest, ABandIsTakenUpAtOnceThenRisesToItsOwnLevelAndHoldsThere) {
    const std::string low = Tone(200, 0.05f), high = Tone(300, 0.05f), loud = Tone(500, 0.45f);
    // Two quiet tones leave room: until they are measured they get the gain for any two loops.
    const StageBand quiet = Band({low, high});
    const std::vector<float> rising = Over(quiet, 60);
    EXPECT_FLOAT_EQ(rising.front(), StageGain(2));
    const float own = BandGain(MixLevel::Of(std::vector{low, high}));
    ASSERT_GT(Decibels(own), kStageGainDecibels[2] + 1);
    ASSERT_EQ(own, 1);
    for (std::size_t frame = 1; frame < rising.size(); ++frame) {
        EXPECT_GE(rising[frame], rising[frame - 1]);
        EXPECT_LE(Decibels(rising[frame]) - Decibels(rising[frame - 1]), 12.f / 60 + 0.01f);
    }
    EXPECT_FLOAT_EQ(rising.back(), own);
    for (const float gain : Over(quiet, 30)) EXPECT_FLOAT_EQ(gain, own);

    // A louder band is turned down in the very frame that it is heard, and further once it has been measured.
    // After a silence, a band that is known begins at its level.
    const StageBand louder = Band({low, high, loud});
    EXPECT_FLOAT_EQ(Over(louder, 1).front(), StageGain(3));
    EXPECT_FLOAT_EQ(Over(louder, 2).back(), BandGain(MixLevel::Of(std::vector{low, high, loud})));
    Over(StageBand(), 1);
    EXPECT_FLOAT_EQ(Over(quiet, 1).front(), own);
}

}  // namespace
