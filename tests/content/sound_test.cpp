#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <numeric>
#include <span>

#include <gtest/gtest.h>
#include <sndfile.hh>

#include "content/cast.h"
#include "engine/assets/resources.h"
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
            const float peak = Peak(Decode(path));
            EXPECT_TRUE(peak > 0.05f && peak < 0.6f) << path << " peaks at " << peak;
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

// One level through the game, that of Home's tune. Every loop is also a clue that a child turns the phone
// up to hear, so the answer that follows must not blast them.
TEST(Sound, TheGameIsHeardAtTheLevelOfHomesTune) {
    const double home = Loudness(Decode("BGM"));
    std::map<std::string, double> clues;
    for (const std::string& key : StageLoopKeys()) {
        clues[key] = Loudness(Decode(key));
        EXPECT_NEAR(clues[key], home, 2) << key;
    }
    for (const std::string& key : kInterfaceKeys) EXPECT_NEAR(Loudness(Decode(key)), home, 2) << key;

    // A right answer's two jingles begin together; the lose popup's follows a wrong one 3 s later.
    const double right = Loudness(Together({"CorrectAnswer", "Victory"}));
    const double wrong = Loudness(Decode("WrongAnswer"));
    for (const auto& [key, clue] : clues) {
        EXPECT_LE(right, clue + 3) << key;
        EXPECT_LE(wrong, clue + 3) << key;
    }
}

TEST(Sound, StageLoopsFillTheCycleAndStrikeNothingInTheLeadIn) {
    for (const std::string& key : StageLoopKeys()) {
        const std::vector<float> samples = Decode(key);
        ASSERT_EQ(samples.size(), 2 * 460800u) << key;
        // The stage may play the first sixtieth of a second twice.
        EXPECT_LT(PeakBetween(samples, 0, 1.0 / 60), Peak(samples) / 2) << key;
    }
}

TEST(Sound, NoSevenLoopsClip) {
    std::vector<std::vector<float>> loops;
    for (const std::string& key : StageLoopKeys()) loops.push_back(Decode(key));

    // At each sample the worst band is the seven highest loops, or the seven lowest.
    float worst = 0;
    for (const float sign : {1.0f, -1.0f}) {
        for (size_t i = 0; i < loops[0].size(); ++i) {
            float highest[kStageSlots] = {};
            for (const auto& loop : loops) {
                float sample = sign * loop[i];
                if (sample <= highest[kStageSlots - 1]) continue;
                for (float& kept : highest)
                    if (sample > kept) std::swap(sample, kept);
            }
            worst = std::max(worst, std::accumulate(highest, highest + kStageSlots, 0.0f));
        }
    }
    EXPECT_LT(worst, 1);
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
