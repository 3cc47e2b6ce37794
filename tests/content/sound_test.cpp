#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <map>
#include <numbers>
#include <numeric>
#include <span>

#include <gtest/gtest.h>
#include <sndfile.hh>

#include "content/cast.h"
#include "engine/assets/resources.h"
#include "game/beat/stage_gain.h"
#include "support/loudness.h"

namespace {

constexpr int kRate = 48000;
constexpr int kStageSlots = 7;

const std::string kInterfaceKeys[] = {
    "ButtonClick",   "CollectCoin",    "CollectDiamond", "Tick",        "Lose",       "Victory",
    "SuccessReward", "SelectItem",     "StepComplete",   "SpendCoin",   "CoinMove",   "EarnCoin",
    "ThreeTwoOneGo", "ClockCountdown", "CorrectAnswer",  "WrongAnswer", "CardShuffle"};

using cast::StageLoopKeys;

// Left and right samples in turn.
std::vector<float> Decode(const std::string& key) {
    SndfileHandle file(Resources::Path("audio/" + key + ".ogg"));
    if (file.error() || file.samplerate() != kRate || file.channels() != 2)
        throw std::runtime_error(key + " is missing or is not 48 kHz stereo");
    std::vector<float> samples(2 * file.frames());
    samples.resize(file.read(samples.data(), std::ssize(samples)));
    return samples;
}

float Peak(std::span<const float> samples) {
    const auto [least, most] = std::ranges::minmax(samples);
    return std::max(-least, most);
}

float PeakBetween(std::span<const float> samples, double from, double to) {
    return Peak(samples.subspan(2 * std::lround(from * kRate), 2 * std::lround((to - from) * kRate)));
}

struct TrackRow {
    std::vector<std::string> resourcePaths;
    REFLECT(resourcePaths)
};
struct Row {
    std::string key;
    TrackRow track;
    REFLECT(key, track)
};
struct Table {
    std::vector<Row> musicTracksSerializers, soundTracksSerializers;
    REFLECT(musicTracksSerializers, soundTracksSerializers)
};

TEST(Sound, EveryKeyHasARowAndAnAudibleClip) {
    const auto check = [](const std::vector<Row>& rows, const std::string& key) {
        const auto row = std::ranges::find(rows, key, &Row::key);
        ASSERT_TRUE(row != rows.end() && !row->track.resourcePaths.empty()) << key;
        for (const std::string& path : row->track.resourcePaths) {
            const std::vector<float> samples = Decode(path);
            EXPECT_GT(Peak(samples), 0.05f) << path;
            EXPECT_LE(TruePeak(samples), -1) << path;
        }
    };
    const auto table = Resources::Load<Table>("AudioTable");
    check(table.musicTracksSerializers, "BGM");
    for (const std::string& key : kInterfaceKeys) check(table.soundTracksSerializers, key);
    for (const std::string& key : StageLoopKeys()) check(table.soundTracksSerializers, key);
}

// Mixed from their first samples, as sounds started in one frame are.
std::vector<float> Together(std::initializer_list<std::string> keys) {
    std::vector<float> mix;
    for (const std::string& key : keys) {
        const std::vector<float> samples = Decode(key);
        mix.resize(std::max(mix.size(), samples.size()));
        for (size_t i = 0; i < samples.size(); ++i) mix[i] += samples[i];
    }
    return mix;
}

// One level through the game, a phone's, which is that of Home's tune. Every loop is also a clue that a child
// turns the phone up to hear, so the answer that follows must not blast them.
TEST(Sound, TheGameIsHeardAtAPhonesLevel) {
    const double home = Loudness(Decode("BGM"));
    EXPECT_NEAR(home, -18, 0.5);
    std::map<std::string, double> clues;
    for (const std::string& key : StageLoopKeys()) {
        clues[key] = Loudness(Decode(key));
        EXPECT_NEAR(clues[key], home, 2) << key;
    }
    for (const std::string& key : kInterfaceKeys) EXPECT_NEAR(Loudness(Decode(key)), home, 2) << key;

    // A right answer's two jingles begin together, with the tap's click; the lose popup's follows a wrong one
    // 3 s later.
    const std::vector<float> right = Together({"CorrectAnswer", "Victory"});
    const double wrong = Loudness(Decode("WrongAnswer"));
    for (const auto& [key, clue] : clues) {
        EXPECT_LE(Loudness(right), clue + 3) << key;
        EXPECT_LE(wrong, clue + 3) << key;
    }
    // Taps and jingles fall anywhere on the tune, so the peaks of both leave room for the other's.
    EXPECT_LE(TruePeak(Decode("BGM")), -4);
    for (const std::string& key : kInterfaceKeys) {
        if (key != "ClockCountdown") {
            EXPECT_LE(TruePeak(Decode(key)), -6) << key;
        }
    }
    EXPECT_LE(TruePeak(Together({"ButtonClick", "CorrectAnswer", "Victory"})), -1);
    EXPECT_LE(TruePeak(Together({"ButtonClick", "WrongAnswer"})), -1);
}

TEST(Sound, StageLoopsFillTheCycleAndStrikeNothingInTheLeadIn) {
    for (const std::string& key : StageLoopKeys()) {
        const std::vector<float> samples = Decode(key);
        ASSERT_EQ(samples.size(), 2 * 460800u) << key;
        // The stage may play the first sixtieth of a second twice.
        EXPECT_LT(PeakBetween(samples, 0, 1.0 / 60), Peak(samples) / 2) << key;
    }
}

// One channel four times over, as a true-peak meter sees it between the samples: a windowed sinc, wrapping
// round.
class Oversampler {
public:
    static constexpr int kTimes = 4, kReach = 8;

    Oversampler() {
        for (int phase = 1; phase < kTimes; ++phase) {
            for (int j = -kReach; j < kReach; ++j) {
                const double at =
                    j + 1.0 - static_cast<double>(phase) / kTimes;  // from the sample to the point
                const double x = std::numbers::pi * at;
                const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * at / (kReach + 1));
                taps_[phase - 1][j + kReach] = static_cast<float>(std::sin(x) / x * window);
            }
        }
    }

    // Frames [from, from + out.size() / kTimes) of the loop's channel.
    void Fill(const std::vector<float>& loop, size_t channel, long from, std::span<float> out) const {
        const long frames = std::ssize(loop) / 2;
        for (size_t i = 0; i < out.size() / kTimes; ++i) {
            const long frame = from + static_cast<long>(i);
            std::array<float, 2 * kReach> near;
            for (long j = -kReach; j < kReach; ++j)
                near[j + kReach] = loop[2 * ((frame + 1 + j + frames) % frames) + channel];
            out[i * kTimes] = near[kReach - 1];
            for (int phase = 1; phase < kTimes; ++phase)
                out[i * kTimes + phase] =
                    std::inner_product(near.begin(), near.end(), taps_[phase - 1].begin(), 0.f);
        }
    }

private:
    std::array<std::array<float, 2 * kReach>, kTimes - 1> taps_;
};

// Any loops of the cast may meet on the stage. At each moment the worst band of n is the n highest loops
// there, or the n lowest, so this finds the loudest true peak of every size of band at once.
TEST(Sound, TheStageKeepsAnyBandUnderTheCeiling) {
    std::vector<std::vector<float>> loops;
    for (const std::string& key : StageLoopKeys()) loops.push_back(Decode(key));
    const long frames = std::ssize(loops[0]) / 2;
    constexpr long kChunk = kRate / 10;
    const Oversampler oversampler;
    std::vector<std::vector<float>> chunk(loops.size(), std::vector<float>(kChunk * Oversampler::kTimes));

    std::array<float, kStageSlots + 1> worst{};
    for (size_t channel : {0, 1}) {
        for (long from = 0; from < frames; from += kChunk) {
            for (size_t loop = 0; loop < loops.size(); ++loop)
                oversampler.Fill(loops[loop], channel, from, chunk[loop]);
            for (size_t i = 0; i < chunk[0].size(); ++i) {
                for (const float sign : {1.0f, -1.0f}) {
                    std::array<float, kStageSlots> highest{};
                    for (const auto& each : chunk) {
                        float sample = sign * each[i];
                        if (sample <= highest.back()) continue;
                        for (float& kept : highest)
                            if (sample > kept) std::swap(sample, kept);
                    }
                    float band = 0;
                    for (int n = 1; n <= kStageSlots; ++n)
                        worst[n] = std::max(worst[n], band += highest[n - 1]);
                }
            }
        }
    }
    for (int n = 1; n <= kStageSlots; ++n) {
        const double peak = 20 * std::log10(worst[n]) + BoppletBeat::kStageGainDecibels[n];
        EXPECT_LE(peak, -1) << n << " loops";
        // Any lower, and the stage is quieter than it need be: the gains follow the loops.
        if (BoppletBeat::kStageGainDecibels[n] < 0) {
            EXPECT_GE(peak, -2) << n << " loops";
        }
    }
}

// Where a loop is heard: its 50 ms windows within 20 dB of its loudest tenth, reverb tails and all.
std::vector<bool> Sounding(const std::vector<float>& samples) {
    constexpr size_t kWindow = 2 * kRate / 20;
    std::vector<double> levels;
    for (size_t at = 0; at + kWindow <= samples.size(); at += kWindow)
        levels.push_back(
            std::inner_product(samples.data() + at, samples.data() + at + kWindow, samples.data() + at, 0.0));
    std::vector<double> sorted = levels;
    std::ranges::nth_element(sorted, sorted.begin() + sorted.size() * 9 / 10);
    const double loud = sorted[sorted.size() * 9 / 10];
    std::vector<bool> sounding;
    for (double level : levels) sounding.push_back(level > loud / 100);
    return sounding;
}

TEST(Sound, MelodiesLeaveRoomForEachOther) {
    std::vector<std::vector<bool>> melodies;
    for (const std::string& name : cast::Playing("melody")) {
        for (const std::string& key : {name + "BeatNormal", name + "BeatHorror"}) {
            melodies.push_back(Sounding(Decode(key)));
            const double share = std::ranges::count(melodies.back(), true) / double(melodies.back().size());
            EXPECT_LT(share, 2.0 / 3) << key << " rests too little";
        }
    }
    // Phrases answer one another, so that three melodies on one stage rarely sound at once.
    double together = 0, triples = 0;
    for (size_t a = 0; a < melodies.size(); ++a) {
        for (size_t b = a + 1; b < melodies.size(); ++b) {
            for (size_t c = b + 1; c < melodies.size(); ++c) {
                for (size_t i = 0; i < melodies[a].size(); ++i)
                    together += melodies[a][i] && melodies[b][i] && melodies[c][i];
                triples += 1;
            }
        }
    }
    EXPECT_LT(together / triples / melodies[0].size(), 0.15);
}

TEST(Sound, LoopsWrapWithoutAClick) {
    std::vector<std::string> keys = StageLoopKeys();
    keys.insert(keys.end(), {"BGM", "ClockCountdown"});
    for (const std::string& key : keys) {
        const std::vector<float> samples = Decode(key);
        const size_t size = samples.size();
        // The step across the seam is no larger than those of the 5 ms on either side of it.
        float usual = 0;
        for (size_t i = 0; i < 2 * kRate / 200; ++i) {
            usual = std::max({usual, std::abs(samples[i + 2] - samples[i]),
                              std::abs(samples[size - 1 - i] - samples[size - 3 - i])});
        }
        for (size_t side : {0, 1})
            EXPECT_LE(std::abs(samples[side] - samples[size - 2 + side]), usual + 0.002f) << key;
    }
    EXPECT_GE(Decode("BGM").size(), 2u * 30 * kRate);
}

TEST(Sound, TheCountStrikesAsItsNumbersAppear) {
    const std::vector<float> samples = Decode("ThreeTwoOneGo");
    EXPECT_GT(PeakBetween(samples, 0, 0.03), 0.1f);
    for (const double moment : {1.0, 1.8, 2.6}) {
        EXPECT_LT(PeakBetween(samples, moment - 0.1, moment - 0.01), 0.02f) << moment;
        EXPECT_GT(PeakBetween(samples, moment, moment + 0.03), 0.1f) << moment;
    }
    EXPECT_LE(samples.size(), 2 * 3.6 * kRate) << "it must be over when the question starts";
}

}  // namespace
