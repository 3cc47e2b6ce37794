#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/routine/random.h"

namespace Vantrel::FirebaseService::APIExtention {

// Without carriage returns.
inline std::string CorrectString(std::string input) {
    std::erase(input, '\r');
    return input;
}

// Leaves no element in its old place.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()) - 1; n > 0; --n) std::swap(list[Random::Range(0, n)], list[n]);
}

}  // namespace Vantrel::FirebaseService::APIExtention
