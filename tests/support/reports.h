#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/json.h"

// What the stand-ins have reported so far, read from the running engine's data folder.
class Reports {
public:
    explicit Reports(const std::string& file = "analytics.jsonl");

    const std::vector<Json>& Lines() const { return lines_; }
    std::vector<std::string> EventNames() const;
    // The parameters of each event of that name.
    std::vector<Json> Events(std::string_view name) const;
    // One parameter of each of them, a number as its digits: Values("ads", "ad_state").
    std::vector<std::string> Values(std::string_view name, std::string_view parameter) const;
    // The last value that a user property was given.
    std::optional<std::string> Property(std::string_view name) const;

private:
    std::vector<Json> lines_;
};

// For GoogleTest's messages.
void PrintTo(const Json& json, std::ostream* out);
