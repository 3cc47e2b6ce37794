#pragma once

#include <string>

#include "engine/assets/json.h"
#include "engine/routine/random.h"

// Spoils sound data. Mostly it keeps the shape, so that the reader lets it through to the game.
class Mutator {
public:
    explicit Mutator(RandomGenerator& random) : random_(random) {}

    // Changes about that share of the values.
    Json Mutate(const Json& json, float share);
    // The same as text, which now and then is garbled too.
    std::string Text(const Json& json, float share);
    // Overwrites, drops or repeats a few bytes.
    std::string Garble(std::string bytes);
    // A PNG or JPEG, tiny to as large as a promotion's, that is sound, garbled, or lies about its size.
    std::string Picture();

private:
    bool Chance(float share) { return random_.Value() < share; }
    template <class T>
    T AnyOf(std::initializer_list<T> values) {
        return values.begin()[random_.Range(0, static_cast<int>(values.size()))];
    }
    Json Extreme(const Json& like);
    Json::Array Resized(Json::Array list);

    RandomGenerator& random_;
};
