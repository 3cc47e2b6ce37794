#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bake/music/score.h"
#include "content/cast.h"

namespace bake::music {
namespace {

constexpr double kSixteenth = 0.15;  // seconds at 100 beats a minute

struct Part {
    std::string name;
    std::set<long> steps;  // the sixteenths on which its main track strikes
    int middle = 0;        // its median key
};

Part Read(const std::string& name) {
    const Score score = cast::ReadLoop(name + "BeatNormal");
    const Track& track = score.tracks.at(0);
    Part part{name};
    std::vector<int> keys;
    for (const Note& note : track.notes) {
        part.steps.insert(std::lround(note.start / kSixteenth));
        for (int key : note.keys) keys.push_back(key + static_cast<int>(track.transpose));
    }
    std::ranges::nth_element(keys, keys.begin() + keys.size() / 2);
    part.middle = keys[keys.size() / 2];
    return part;
}

// At most two strikes in five shared.
bool StrikeApart(const Part& one, const Part& other) {
    std::set<long> both, either = one.steps;
    std::ranges::set_intersection(one.steps, other.steps, std::inserter(both, both.end()));
    either.insert(other.steps.begin(), other.steps.end());
    return 5 * both.size() <= 2 * either.size();
}

// A round of Guess Voice often holds two of the three basses, so each keeps a register and a rhythm of
// its own.
TEST(Loops, TheBassesKeepApartInRegisterAndRhythm) {
    std::vector<Part> basses;
    for (const std::string& name : cast::Playing("bass")) basses.push_back(Read(name));
    ASSERT_GE(basses.size(), 3u);
    for (size_t a = 0; a < basses.size(); ++a) {
        for (size_t b = a + 1; b < basses.size(); ++b) {
            const Part &one = basses[a], &other = basses[b];
            EXPECT_TRUE(StrikeApart(one, other)) << one.name << " and " << other.name;
            EXPECT_GE(std::abs(one.middle - other.middle), 5) << one.name << " and " << other.name;
        }
    }
}

// The melodies take turns in the same halves of the bar, so each needs a figure of its own to be known
// by ear.
TEST(Loops, TheMelodiesStrikeEachOnStepsOfTheirOwn) {
    std::vector<Part> melodies;
    for (const std::string& name : cast::Playing("melody")) melodies.push_back(Read(name));
    ASSERT_GE(melodies.size(), 6u);
    for (size_t a = 0; a < melodies.size(); ++a)
        for (size_t b = a + 1; b < melodies.size(); ++b)
            EXPECT_TRUE(StrikeApart(melodies[a], melodies[b]))
                << melodies[a].name << " and " << melodies[b].name;
}

}  // namespace
}  // namespace bake::music
