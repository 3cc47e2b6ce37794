#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bake/music/score.h"

namespace bake::music {
namespace {

constexpr double kSixteenth = 0.15;  // seconds at 100 beats a minute

struct Part {
    std::string name;
    std::set<long> steps;  // the sixteenths on which its main track strikes
    int middle = 0;        // its median key
};

Part Read(const std::string& name) {
    const std::string file = std::string(BOPPLET_CONTENT) + "/music/loops/" + name + "BeatNormal.score";
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    const Score score = ParseScore(text.str(), file);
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
    const Part basses[] = {Read("Wubb"), Read("Parpo"), Read("Plonk")};
    for (size_t a = 0; a < std::size(basses); ++a) {
        for (size_t b = a + 1; b < std::size(basses); ++b) {
            const Part &one = basses[a], &other = basses[b];
            EXPECT_TRUE(StrikeApart(one, other)) << one.name << " and " << other.name;
            EXPECT_GE(std::abs(one.middle - other.middle), 5) << one.name << " and " << other.name;
        }
    }
}

// The melodies take turns in the same halves of the bar, so each needs a figure of its own to be known
// by ear.
TEST(Loops, TheMelodiesStrikeEachOnStepsOfTheirOwn) {
    const Part melodies[] = {Read("Marimbo"), Read("Tootle"), Read("Brassica"),
                             Read("Oolu"),    Read("Fweet"),  Read("Scatterly")};
    for (size_t a = 0; a < std::size(melodies); ++a)
        for (size_t b = a + 1; b < std::size(melodies); ++b)
            EXPECT_TRUE(StrikeApart(melodies[a], melodies[b]))
                << melodies[a].name << " and " << melodies[b].name;
}

}  // namespace
}  // namespace bake::music
