#pragma once

#include <string>
#include <typeindex>
#include <vector>

// The choices that an editor should offer for a text field.
struct SelectableString {
    explicit SelectableString(std::vector<std::string> choices) : options(std::move(choices)) {}
    explicit SelectableString(std::vector<std::type_index> types, std::vector<std::string> choices = {})
        : options(std::move(choices)), optionTypes(std::move(types)) {}

    std::vector<std::string> options;
    std::vector<std::type_index> optionTypes;
};
