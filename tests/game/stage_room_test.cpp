#include <cmath>
#include <functional>
#include <numbers>

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mix_level.h"
#include "engine/audio/sound_file.h"
#include "game/beat/stage_band.h"
#include "game/beat/stage_gain.h"
#include "support/engine_test.h"

namespace {

using namespace BoppletBeat;

constexpr int kRate = Audio::kSampleRate;

float Decibels(float gain) {
    return 20 * std::log10(gain);
}

class StageRoomTest : public EngineTest {
protected:
    StageRoomTest() { options.audio = AudioOutput::Loopback; }

    void SetUp() override {
        EngineTest::SetUp();
        Audio::SetRecorder([this](std::span<const float> stereo) {
            heard.insert(heard.end(), stereo.begin(), stereo.end());
        });
    }

    AudioClip Clip(double seconds, const std::function<float(int)>& sampleAt) {
        const std::string path = fmt::format("{}/{}.wav", options.dataFolder, ++clips_);
        std::vector<float> stereo;
        for (int i = 0; i < seconds * kRate; ++i) stereo.insert(stereo.end(), 2, sampleAt(i));
        SoundFile::CreateWav(path).Write(stereo);
        return AudioClip::FromFile(path);
    }
    static float Tone(double hertz, int i, float level) {
        return level * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * i / kRate));
    }
    static StageBand Band(std::initializer_list<AudioClip> clips) {
        StageBand band;
        for (const AudioClip clip : clips) band.Add(clip);
        return band;
    }
    // Measures the band and gives the gain that it settles at.
    float Settle(const StageBand& band) {
        StageLevel::Prepare(band);
        RunFrames(3);
        return StageLevel::Gain(band);
    }

    std::vector<float> heard;

private:
    int clips_ = 0;
};

// A band comes back to its level at 12 dB a second, but one heard for the first time since a while without a
// band, as after a visit to another screen, begins at its own level at once, wherever the last one left the
// gain.
TEST_F(StageRoomTest, ABandHeardAfterAGapBeginsAtItsOwnLevel) {
    const AudioClip quiet = Clip(1, [](int i) { return Tone(300, i, 0.05f); });
    const AudioClip loud = Clip(1, [](int i) { return Tone(500, i, 0.8f); });
    const float own = Settle(Band({quiet}));
    ASSERT_EQ(own, 1);
    const float lower = Settle(Band({quiet, loud}));
    ASSERT_LT(Decibels(lower), -3);
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_EQ(StageLevel::Gain(Band({quiet, loud})), lower);
        RunFrames();
    }

    RunFrames(10);
    EXPECT_EQ(StageLevel::Gain(Band({quiet})), own);
}

// Under a loop whose loudest 20 ms leave little room, a tap's sound that is played just as it
// comes makes the band give way for as long as the two ring together, and no more: a tap on the quiet part
// takes nothing from it. Together they stay under the ceiling, though the library spreads each change of gain
// over a mix, because the tap's sound begins a frame after it is played.
TEST_F(StageRoomTest, TheBandGivesWayWhereATapSoundsOverItsLoudestMoment) {
    const AudioClip loop =
        Clip(1, [](int i) { return Tone(1000, i, i >= kRate / 2 && i < kRate * 52 / 100 ? 0.8f : 0.02f); });
    const AudioClip tap = Clip(0.1, [](int i) { return Tone(2000, i, 0.4f); });
    AudioSource& band = SpawnWith<AudioSource>([&](AudioSource& source) { source.loop = true; });
    AudioSource& over = SpawnWith<AudioSource>([](AudioSource& source) {
        source.oneShotsShareLevel = true;
        source.othersMakeRoom = true;
    });
    band.SetClip(loop);
    band.Play();
    tap.Preload();
    const StageBand heardBand = Band({loop});
    Settle(heardBand);
    std::vector<float> rooms;
    const auto frame = [&] {
        rooms.push_back(StageLevel::Room(heardBand, band, over));
        band.gain = std::min(StageLevel::Gain(heardBand), rooms.back());
        RunFrames();
    };
    // Until the coming mix begins at that moment.
    const auto until = [&](double position) {
        while (std::abs(band.NextMixPosition() - position) > 0.5 / 60) frame();
    };

    until(0.2);
    over.PlayOneShot(tap);
    rooms.clear();
    for (int each = 0; each < 12; ++each) frame();
    EXPECT_THAT(rooms, testing::Each(1.f));

    until(0.5);
    heard.clear();
    over.PlayOneShot(tap);
    rooms.clear();
    for (int each = 0; each < 12; ++each) frame();
    // (-1.1 dBTP less the tap's peak) over the loop's.
    EXPECT_NEAR(*std::ranges::min_element(rooms), (std::pow(10, kBandCeiling / 20) - 0.4) / 0.8, 0.02);
    EXPECT_LT(rooms.front(), 1) << "from the frame of the play";
    EXPECT_EQ(rooms.back(), 1) << "once the tap is over";
    EXPECT_LE(MixLevel::OfSamples(heard).truePeak, -1);
}

}  // namespace
