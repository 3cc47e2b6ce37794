#pragma once

#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/routine/calendar.h"
#include "engine/routine/random.h"
#include "engine/scene/geometry.h"

// The toolbox: collections, time, colour and text here; more in utility_device.h and utility_scene.h.
namespace Vantrel::Utility {

// An empty collection gives a default element.
template <class Collection>
std::iter_value_t<decltype(std::begin(std::declval<const Collection&>()))> GetRandom(
    const Collection& collection) {
    const int count = static_cast<int>(std::distance(std::begin(collection), std::end(collection)));
    const int drawn = Random::Range(0, count);
    if (count == 0) return {};
    return *std::next(std::begin(collection), drawn);
}

// Makes one random cycle, so every element leaves its place.
template <class List>
void Shuffle(List& list) {
    for (int n = static_cast<int>(std::size(list)) - 1; n > 0; --n)
        std::swap(list[Random::Range(0, n)], list[n]);
}

// Every order is equally likely.
template <class List>
void ShuffleList(List& ts) {
    const int count = static_cast<int>(std::size(ts));
    for (int i = 0; i < count - 1; ++i) std::swap(ts[i], ts[Random::Range(i, count)]);
}

// Adds with the target's own operation. A standard map or set refuses a key that it has by throwing.
template <class Target, class Source>
void AddRange(Target& target, const Source& source) requires(!std::is_pointer_v<Target>) {
    for (const auto& element : source) {
        if constexpr (requires { target.Add(element); }) {
            target.Add(element);
        } else if constexpr (requires { target.push_back(element); }) {
            target.push_back(element);
        } else if (!target.insert(element).second) {
            throw std::invalid_argument("the target already has that key");
        }
    }
}

template <class Target, class Source>
void AddRange(Target* target, const Source* source) {
    if (!target) throw std::invalid_argument("target");
    if (!source) throw std::invalid_argument("source");
    AddRange(*target, *source);
}

// The new element comes first.
template <class T>
std::vector<T> AddElementToArray(std::vector<T> arrayA, std::type_identity_t<T> o) {
    arrayA.insert(arrayA.begin(), std::move(o));
    return arrayA;
}

template <class T>
std::vector<T> ResizeArray(std::vector<T> input, std::size_t length,
                           const std::type_identity_t<T>& defaultValue) {
    input.resize(length, defaultValue);
    return input;
}

// A missing array equals only a missing one.
template <class T>
bool CompareArray(const std::vector<T>* arrayA, const std::vector<T>* arrayB) {
    return arrayA && arrayB ? *arrayA == *arrayB : arrayA == arrayB;
}

template <class T>
void RemoveAtArray(std::vector<T>& array, std::size_t index) {
    if (index >= array.size()) throw std::out_of_range("index");
    array.erase(array.begin() + index);
}

template <class Map>
typename Map::mapped_type GetValueOrDefault(const Map& map, const typename Map::key_type& key,
                                            typename Map::mapped_type defaultValue) {
    const auto found = map.find(key);
    return found == map.end() ? defaultValue : found->second;
}

// Hours, minutes and seconds, rounded up: 61.5 gives "00:01:02".
std::string TimeFormat(float time);
// All four in universal time; the spans count from 0001-01-01.
DateTime GetCurrentTime();
DateTime GetCurrentDate();
double GetCurrentTimeMillisecond();
double GetCurrentTimeSecond();

// RGB, RGBA, RRGGBB or RRGGBBAA, with or without "#". Anything else gives white.
Color HexToColor(std::string_view hexCode);
std::string ColorToHex(Color color);

float Lerp(float value1, float value2, float amount);
// Rounds to that many decimals, halves to the even neighbour.
float NormalizeFloat(float value, int fractNum);

// What follows the last "/" before the query; nothing when there is no "/".
std::optional<std::string> GetUrlFilename(std::string_view url);
// Without carriage returns; nothing for an empty text.
std::optional<std::string> CorrectString(std::string input);

// The name in a text of the form "{ name = value }".
std::string GetParameterNameSlow(std::string_view itemText);

// The name of the record's first member.
template <ReflectedRecord T>
std::string GetParameterNameFast(const T* item) {
    return item ? std::string(NamesOf<T>().front().name) : "";
}

}  // namespace Vantrel::Utility

namespace Utility = Vantrel::Utility;
