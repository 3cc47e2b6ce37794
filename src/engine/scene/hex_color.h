#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/geometry.h"

// From the digits RRGGBB or RRGGBBAA alone; nothing for any other text.
std::optional<Color> ParseHexColor(std::string_view digits);
