/*
 * Draws repeatable numbers by stepping a 64-bit state and mixing its bits. The free functions
 * share one generator, seeded with 0 until Seed replaces it, so a draw by one caller shifts what
 * later callers get.
 */
#include "engine/routine/random.h"

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomGenerator::Range(int min, int max) {
    // An empty range uses up no draw.
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomGenerator::Value() {
    // Keeps the top 24 bits, which a float holds exactly; the largest result is (2^24 - 1) / 2^24,
    // below 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

namespace Random {
namespace {

RandomGenerator shared(0);

}  // namespace

void Seed(std::uint64_t seed) {
    shared = RandomGenerator(seed);
}

int Range(int min, int max) {
    return shared.Range(min, max);
}

float Range(float min, float max) {
    return shared.Range(min, max);
}

float Value() {
    return shared.Value();
}

RandomGenerator Fork() {
    return RandomGenerator(shared.Next());
}

}  // namespace Random
