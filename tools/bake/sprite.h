#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include <cairo.h>

#include "bake/files.h"
#include "bake/hash.h"

namespace bake {

// A picture waiting to be rendered. A stage derives a new one by calling the `paint` of others from its own
// and adding their `inputs` to its own.
struct Sprite {
    fs::path source;  // Named in errors.
    double width = 0;
    double height = 0;
    std::optional<std::array<double, 4>> border;  // Nine-slice: left, top, right, bottom.
    Hash inputs;
    // Draws in units, from the top-left corner with y down. Called on several threads at once.
    std::function<void(cairo_t*)> paint;
};

// The sprite that an SVG document shows. The document must not refer to other files.
Sprite SpriteFromSvg(std::string svg, const fs::path& source);

}  // namespace bake
