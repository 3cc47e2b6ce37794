#include "bake/music/voice.h"

#include <algorithm>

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

const Shape* ShapeOf(char letter) {
    const auto shape = std::ranges::find(kShapes, letter, &Shape::letter);
    return shape == std::end(kShapes) ? nullptr : shape;
}

// A leading consonant is brief; the other letters share the note.
const Shape& ShapeAt(const Note& note, double seconds) {
    std::string_view letters = note.syllable;
    if (letters.empty()) return kShapes[0];
    if (letters.size() > 1 && ShapeOf(letters[0])->opening < 0.5 && seconds > kConsonantSeconds)
        letters.remove_prefix(1);
    const auto index = static_cast<size_t>(std::max(seconds, 0.0) / note.length * letters.size());
    return *ShapeOf(letters[std::min(index, letters.size() - 1)]);
}

}  // namespace

bool CanSing(std::string_view syllable) {
    return !syllable.empty() && std::ranges::all_of(syllable, ShapeOf);
}

void Sing(Audio& audio, const std::vector<Note>& notes) {
    std::array<Filter, 3> filters;
    Shape mouth = kShapes[0];
    size_t next = 0;
    for (size_t i = 0; i < audio.size(); ++i) {
        const double now = 1.0 * i / kSampleRate;
        if (next < notes.size() && now >= notes[next].start) ++next;
        const Note& note = notes[next == 0 ? 0 : next - 1];
        const double seconds = now - note.start;
        const Shape& target = ShapeAt(note, seconds);
        // Lips shut quickly, open less quickly, and drift from one vowel to the next.
        const double lag = seconds < kConsonantSeconds ? 0.003 : seconds < 0.07 ? 0.016 : 0.05;
        const double pull = 1 / (lag * kSampleRate);
        mouth.opening += (target.opening - mouth.opening) * pull;

        double sum = 0;
        for (size_t f = 0; f < filters.size(); ++f) {
            mouth.formants[f] += (target.formants[f] - mouth.formants[f]) * pull;
            if (i % 16 == 0) filters[f].Tune(mouth.formants[f], kSharpness[f]);
            sum += kStrengths[f] * filters[f].Step(audio[i][0] + audio[i][1]).band;
        }
        audio[i].fill(static_cast<float>(sum * mouth.opening));
    }
}

}  // namespace bake::music
