#pragma once

#include <stdexcept>
#include <vector>

#include "engine/routine/random.h"

namespace Orvex::ExtensionMethods::IListExtensions {

// Afterwards the element stands at `newIndex`.
template <class T>
void Move(std::vector<T>& list, std::size_t oldIndex, std::size_t newIndex) {
    if (oldIndex >= list.size() || newIndex >= list.size()) throw std::out_of_range("index");
    T element = std::move(list[oldIndex]);
    list.erase(list.begin() + oldIndex);
    list.insert(list.begin() + newIndex, std::move(element));
}

template <class T>
const T& RandomItem(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
    return list[Random::Range(0, static_cast<int>(list.size()))];
}

template <class T>
T RemoveRandom(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Cannot remove a random item from an empty list");
    const auto drawn = list.begin() + Random::Range(0, static_cast<int>(list.size()));
    T element = std::move(*drawn);
    list.erase(drawn);
    return element;
}

// Every order is equally likely, unlike with Utility::Shuffle.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[Random::Range(0, n)], list[n - 1]);
}

}  // namespace Orvex::ExtensionMethods::IListExtensions
