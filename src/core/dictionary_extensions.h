#pragma once

#include <any>
#include <map>
#include <string>

// Typed access to a map of values of any kind.
namespace DictionaryExtensions {

using AnyMap = std::map<std::string, std::any>;

// Throws unless the key is there and holds a T.
template <class T>
T Get(const AnyMap& dictionary, const std::string& key) {
    return std::any_cast<T>(dictionary.at(key));
}

template <class T>
void Set(AnyMap& dictionary, const std::string& key, T value) {
    dictionary[key] = std::move(value);
}

}  // namespace DictionaryExtensions
