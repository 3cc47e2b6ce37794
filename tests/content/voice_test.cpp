#include "bake/music/voice.h"

#include <algorithm>
#include <numeric>

#include <gtest/gtest.h>

namespace bake::music {
namespace {

constexpr double kHertz = 220, kStart = 0.1, kLength = 0.6;

// A buzzy instrument holding one sung note, as the sound bank plays it: a sawtooth, silent before it starts.
Audio SingOnce(const std::string& syllable) {
    Audio audio(Frames(kStart + kLength + 0.1));
    for (size_t i = Frames(kStart); i < Frames(kStart + kLength); ++i) {
        const double phase = std::fmod(kHertz * i / kSampleRate, 1.0);
        audio[i].fill(static_cast<float>(0.15 * (2 * phase - 1)));
    }
    const Note note{.start = kStart, .length = kLength, .keys = {57}, .velocity = 98, .syllable = syllable};
    Sing(audio, {note});
    return audio;
}

std::vector<double> Between(const Audio& audio, double from, double to) {
    std::vector<double> samples;
    for (size_t i = Frames(from); i < Frames(to); ++i) samples.push_back(audio[i][0]);
    return samples;
}

struct Period {
    double frames;    // between repeats
    double likeness;  // 1 when each period repeats the last exactly
};

Period PeriodOf(const std::vector<double>& samples) {
    const auto like = [&](size_t lag) {
        double both = 0, first = 0, second = 0;
        for (size_t i = 0; i + lag < samples.size(); ++i) {
            both += samples[i] * samples[i + lag];
            first += samples[i] * samples[i];
            second += samples[i + lag] * samples[i + lag];
        }
        return both / std::sqrt(first * second);
    };
    const size_t expected = std::lround(kSampleRate / kHertz);
    size_t best = expected;
    for (size_t lag = expected - 12; lag <= expected + 12; ++lag)
        if (like(lag) > like(best)) best = lag;
    // The peak between whole frames.
    const double before = like(best - 1), at = like(best), after = like(best + 1);
    return {best + 0.5 * (before - after) / (before - 2 * at + after), at};
}

double EnergyNear(const Audio& audio, double hertz, double from, double to) {
    Filter filter(hertz, 1.5);
    double energy = 0;
    for (size_t i = 0; i < Frames(to); ++i) {
        const double band = filter.Step(audio[i][0]).band;
        if (i >= Frames(from)) energy += band * band;
    }
    return energy;
}

TEST(Voice, AHeldVowelWavers) {
    // A singer's pitch drifts and trembles, and breath blurs each period into the next.
    const Audio audio = SingOnce("a");
    std::vector<double> periods;
    for (double at = kStart + 0.2; at < kStart + kLength - 0.05; at += 0.04) {
        const Period period = PeriodOf(Between(audio, at, at + 0.04));
        EXPECT_LT(period.likeness, 0.99) << "at " << at << " s";
        periods.push_back(period.frames);
    }
    const auto [shortest, longest] = std::ranges::minmax(periods);
    const double cents = 1200 * std::log2(longest / shortest);
    EXPECT_GT(cents, 4);
    EXPECT_LT(cents, 40);
}

TEST(Voice, LipsAndTongueLetGoWithAPuffOfAir) {
    // Shut lips would keep a 'b' or a 'd' silent until the vowel opens; its puff is heard where it is
    // pitched, low for the lips and high for the tongue, nearly as loud as the vowel there.
    const std::pair<std::string, double> cases[] = {{"ba", 1100}, {"bu", 1100}, {"da", 3800}, {"du", 3800}};
    for (const auto& [syllable, hertz] : cases) {
        const Audio audio = SingOnce(syllable);
        const double onset = EnergyNear(audio, hertz, kStart, kStart + 0.012);
        const double vowel = EnergyNear(audio, hertz, kStart + 0.3, kStart + 0.312);
        EXPECT_GT(onset, 0.25 * vowel) << syllable;
    }
}

}  // namespace
}  // namespace bake::music
