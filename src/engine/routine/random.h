#pragma once

#include <cstdint>

// Gives the same numbers for the same seed on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    // min <= result < max, or min itself when there is nothing between them.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // 0 <= result < 1.
    float Value();

private:
    std::uint64_t state_;
};

// The game's shared generator. Main thread only.
namespace Random {

void Seed(std::uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);
float Value();
// A generator of its own, for a worker or for draws that must not disturb the game's.
RandomGenerator Fork();

}  // namespace Random
