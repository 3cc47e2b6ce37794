#include "bake/music/voice.h"

#include <algorithm>
#include <cstdint>

namespace bake::music {
namespace {

struct Shape {
    char letter;
    std::array<double, 3> formants;  // hertz
    double opening;                  // how much sound gets out
};

// A small creature's mouth. A consonant is only where the following vowel sets out from.
constexpr Shape kShapes[] = {
    {'a', {950, 1400, 3000}, 1},   {'e', {600, 2200, 3000}, 1},   {'i', {380, 2750, 3500}, 0.9},
    {'o', {560, 950, 2900}, 0.9},  {'u', {390, 850, 2800}, 0.8},  {'b', {250, 800, 2300}, 0.1},
    {'d', {250, 2000, 3200}, 0.2}, {'w', {320, 650, 2500}, 0.45},
};
constexpr std::array<double, 3> kStrengths = {1, -1.1, 0.6};
constexpr std::array<double, 3> kSharpness = {4, 8, 10};
constexpr double kConsonantSeconds = 0.015;
constexpr double kGlideSeconds = 0.06;  // a 'w' is a glide, not a stop

// The puff of air as the lips (b) or the tongue (d) let go: hertz, sharpness, seconds, strength.
struct Burst {
    char letter;
    double hertz, sharpness, seconds, strength;
};
constexpr Burst kBursts[] = {{'b', 1100, 1.2, 0.012, 2.4}, {'d', 3800, 2, 0.018, 0.8}};

// A voice never holds quite still: it drifts slowly and trembles quickly, a few cents each.
constexpr double kDriftCents = 9, kTrembleCents = 4;
constexpr double kBreath = 0.16;  // air in the tone, against the tone itself

const Shape* ShapeOf(char letter) {
    const auto shape = std::ranges::find(kShapes, letter, &Shape::letter);
    return shape == std::end(kShapes) ? nullptr : shape;
}

double ConsonantSeconds(char letter) {
    return letter == 'w' ? kGlideSeconds : kConsonantSeconds;
}

// A leading consonant is brief; the other letters share the note.
const Shape& ShapeAt(const Note& note, double seconds) {
    std::string_view letters = note.syllable;
    if (letters.empty()) return kShapes[0];
    if (letters.size() > 1 && ShapeOf(letters[0])->opening < 0.5 && seconds > ConsonantSeconds(letters[0]))
        letters.remove_prefix(1);
    const auto index = static_cast<size_t>(std::max(seconds, 0.0) / note.length * letters.size());
    return *ShapeOf(letters[std::min(index, letters.size() - 1)]);
}

const Burst* BurstOf(const Note& note) {
    if (note.syllable.empty()) return nullptr;
    const auto burst = std::ranges::find(kBursts, note.syllable[0], &Burst::letter);
    return burst == std::end(kBursts) ? nullptr : burst;
}

// The same noise on every bake, so that a score always sounds the same.
class Noise {
public:
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<double>(state_ >> 11) / (1ull << 52) - 1;
    }

private:
    uint64_t state_ = 0x9e3779b97f4a7c15ull;
};

// Noise that wanders smoothly, about `hertz` times a second, between -1 and 1 or so.
class Wander {
public:
    explicit Wander(double hertz)
        : filters_{Filter(hertz), Filter(hertz)}, scale_(1.2 / std::sqrt(hertz / kSampleRate)) {}

    double Step(Noise& noise) { return filters_[1].Step(filters_[0].Step(noise.Next()).low).low * scale_; }

private:
    std::array<Filter, 2> filters_;
    double scale_;
};

// Reads a sound back late by a changing amount, which bends its pitch as a singer's throat does.
class Throat {
public:
    double Step(double input, double cents) {
        // Each cent sharper shortens the delay a little faster; a slow pull keeps it near its middle.
        delay_ += (kMiddle - delay_) / (2.0 * kSampleRate) - (std::exp2(cents / 1200) - 1);
        delay_ = std::clamp(delay_, 2.0, kSize - 2.0);
        line_[at_] = input;
        const double back = at_ + kSize - delay_;
        const auto whole = static_cast<size_t>(back);
        const double part = back - whole;
        const double output = std::lerp(line_[whole % kSize], line_[(whole + 1) % kSize], part);
        at_ = (at_ + 1) % kSize;
        return output;
    }

private:
    // A few milliseconds late at most, which no one hears as late.
    static constexpr size_t kSize = 256;
    static constexpr double kMiddle = 96;
    std::array<double, kSize> line_{};
    size_t at_ = 0;
    double delay_ = kMiddle;
};

// The puff itself, from the moment a note's consonant lets go until it has died away.
class Puff {
public:
    // As strong as the note is, so that a soft note has a soft consonant.
    void Start(const Burst& burst, float level, int velocity) {
        filter_.Tune(burst.hertz, burst.sharpness);
        left_ = burst.seconds;
        strength_ = burst.strength * level * velocity / 127;
        decay_ = std::exp(-3.0 / (burst.seconds * kSampleRate));
    }
    // A note that sets out without a consonant cuts the last one short.
    void Stop() { left_ = 0; }

    bool Sounding() const { return left_ > 0; }
    double Step(Noise& noise) {
        const double output = strength_ * filter_.Step(noise.Next()).band;
        strength_ *= decay_;
        left_ -= 1.0 / kSampleRate;
        return output;
    }

private:
    Filter filter_;
    double left_ = 0, strength_ = 0, decay_ = 0;
};

}  // namespace

bool CanSing(std::string_view syllable) {
    return !syllable.empty() && std::ranges::all_of(syllable, ShapeOf);
}

void Sing(Audio& audio, const std::vector<Note>& notes) {
    std::array<Filter, 3> filters;
    Filter hiss(2500);
    Noise noise;
    Wander drift(1.5), tremble(25);
    Throat throat;
    Puff puff;
    Shape mouth = kShapes[0];
    double loudness = 0;
    float level = 0;
    for (const Frame& frame : audio) level = std::max(level, std::abs(frame[0] + frame[1]));
    size_t next = 0;
    for (size_t i = 0; i < audio.size(); ++i) {
        const double now = 1.0 * i / kSampleRate;
        if (next < notes.size() && now >= notes[next].start) {
            if (const Burst* burst = BurstOf(notes[next]))
                puff.Start(*burst, level, notes[next].velocity);
            else
                puff.Stop();
            ++next;
        }
        const Note& note = notes[next == 0 ? 0 : next - 1];
        const double seconds = now - note.start;
        const Shape& target = ShapeAt(note, seconds);
        // Lips shut quickly, open less quickly, and drift from one vowel to the next.
        const double lag = seconds < kConsonantSeconds ? 0.003 : seconds < 0.07 ? 0.016 : 0.05;
        const double pull = 1 / (lag * kSampleRate);
        mouth.opening += (target.opening - mouth.opening) * pull;

        const double tone = throat.Step(
            audio[i][0] + audio[i][1], kDriftCents * drift.Step(noise) + kTrembleCents * tremble.Step(noise));
        // Breath follows the tone, and is strongest as a note sets out.
        loudness += (std::abs(tone) - loudness) * (std::abs(tone) > loudness ? 0.005 : 0.0005);
        const double air = loudness * kBreath * (1 + 2 * std::max(0.0, 1 - seconds / 0.08)) * noise.Next();

        double sum = 0;
        for (size_t f = 0; f < filters.size(); ++f) {
            mouth.formants[f] += (target.formants[f] - mouth.formants[f]) * pull;
            if (i % 16 == 0) filters[f].Tune(mouth.formants[f], kSharpness[f]);
            sum += kStrengths[f] * filters[f].Step(tone + air).band;
        }
        sum = sum * mouth.opening + 0.2 * hiss.Step(air).high;
        if (puff.Sounding()) sum += puff.Step(noise);
        audio[i].fill(static_cast<float>(sum));
    }
}

}  // namespace bake::music
