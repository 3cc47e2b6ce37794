#pragma once

#include <string>
#include <string_view>

// Small values by key, in the data folder. A value of another kind than the one asked for reads as missing.
namespace Preferences {

// A damaged file is logged and read as empty, unless the keepsake that each save leaves beside it is sound:
// that comes back. What cannot be read is kept as it is until the next start, which reads it again.
void Load();
// Writes what has been set, and its keepsake. A failure is logged, and the values stay for this run.
void Save();
// False while the defaults stand in for preferences that cannot be read at this start: what is worked out
// from them is not the player's, and should not be saved.
bool Known();

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string fallback = "");
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string value);

}  // namespace Preferences
