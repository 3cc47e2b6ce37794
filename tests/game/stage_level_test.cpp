#include "game/beat/stage_band.h"

#include <cmath>
#include <numbers>
#include <thread>

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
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

// The measures run on their worker while the frames go on and the loops are decoded to be played, as in the
// game.
class StageLevelThreadsTest : public StageLevelTest {
protected:
    StageLevelThreadsTest() {
        options.lockstep = false;
        options.audio = AudioOutput::Loopback;
    }
};

TEST_F(StageLevelThreadsTest, BandsAreMeasuredBesideTheFramesThatHearThem) {
    std::vector<std::string> tones;
    for (int i = 0; i < 6; ++i) tones.push_back(Tone(200 + 100 * i, 0.1f + 0.08f * i));
    for (const std::string& tone : tones) {
        SpawnWith<AudioSource>([&](AudioSource& source) {
            source.loop = true;
            source.SetClip(AudioClip::FromFile(tone));
        }).Play();
    }
    // A band that grows to all six and one that shrinks from them, so that most need turning down.
    std::vector<StageBand> bands;
    std::vector<float> own;
    for (std::size_t size = 1; size <= tones.size(); ++size) {
        for (const auto& loops : {std::span(tones).first(size), std::span(tones).last(size)}) {
            StageBand band;
            for (const std::string& loop : loops) band.Add(AudioClip::FromFile(loop));
            bands.push_back(band);
            own.push_back(BandGain(MixLevel::Of(loops)));
        }
    }

    // Each heard for two frames while the next is prepared, round and round, and the measures land between
    // them.
    for (int frame = 0; frame < 240; ++frame) {
        const std::size_t heard = frame / 2 % bands.size();
        StageLevel::Prepare(bands[(heard + 1) % bands.size()]);
        const float gain = StageLevel::Gain(bands[heard]);
        EXPECT_LE(gain, std::max(StageGain(bands[heard].Size()), own[heard]) * 1.0001f) << heard;
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (std::size_t band = 0; band < bands.size(); ++band) {
        EXPECT_TRUE(RunUntil([&] { return StageLevel::Gain(bands[band]) == own[band]; })) << band;
    }

    // An engine that ends while a band is being measured leaves it to the next, which measures it anew.
    const std::string odd[] = {tones[0], tones[2], tones[4]};
    const StageBand oddBand = Band({odd[0], odd[1], odd[2]});
    StageLevel::Prepare(oddBand);
    Restart();
    EXPECT_FLOAT_EQ(StageLevel::Gain(oddBand), StageGain(3));
    const float oddOwn = BandGain(MixLevel::Of(odd));
    EXPECT_TRUE(RunUntil([&] { return StageLevel::Gain(oddBand) == oddOwn; }));
}

}  // namespace
