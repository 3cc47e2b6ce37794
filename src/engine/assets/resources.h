#pragma once

#include <optional>
#include <string>

#include "engine/assets/json.h"

// The baked content, found beside the build folders.
namespace Resources {

// The path of a baked file, such as "fonts/body.ttf".
std::string Path(std::string_view file);

// A table or a settings asset by its bare name, such as "AudioTable". Nothing when there is none.
std::optional<Json> FindJson(std::string_view name);
// Stands in for the baked one of that name; null stands for a missing one. For tests, which stand for
// another build: an override outlives the engine, as baked content outlives an app start.
void Override(std::string name, Json content);
// The baked ones again, for the next test.
void DropOverrides();

template <class T>
std::optional<T> Find(std::string_view name) {
    const auto json = FindJson(name);
    return json ? std::optional(json->As<T>()) : std::nullopt;
}

// Throws when there is none.
template <class T>
T Load(std::string_view name) {
    const auto json = FindJson(name);
    if (!json) throw std::runtime_error("no resource is named " + std::string(name));
    return json->As<T>();
}

}  // namespace Resources
