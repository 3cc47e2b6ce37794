#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <cairo.h>

#include "bake/files.h"

namespace bake {

struct Rect {
    int x, y, width, height;
};

// Premultiplied ARGB, as Cairo draws it.
struct Bitmap {
    // Draws on a transparent ground. A failure is blamed on `source`.
    static Bitmap Draw(int width, int height, const fs::path& source,
                       const std::function<void(cairo_t*)>& paint);

    // The bounds of all that is not transparent; the first pixel if there is nothing.
    Rect VisibleArea() const;

    int width, height;
    std::vector<std::uint32_t> pixels;
};

}  // namespace bake
