#pragma once

#include <string>
#include <string_view>

// Small values by key, in the data folder. A value of another kind than the one asked for reads as missing.
namespace Preferences {

// A damaged file is logged and read as empty.
void Load();
// Writes what has been set. A failure is logged, and the values stay for this run.
void Save();

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string fallback = "");
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string value);

}  // namespace Preferences
