/*
 * Lets a caller paint with Cairo straight into a bitmap's own pixels, and finds the part of them
 * that shows.
 */
#include "bake/bitmap.h"

#include <algorithm>
#include <memory>

#include "bake/error.h"

namespace bake {

Bitmap Bitmap::Draw(int width, int height, const fs::path& source,
                    const std::function<void(cairo_t*)>& paint) {
    Bitmap bitmap{width, height};
    // Zeros are transparent pixels. The surface below keeps a pointer to them, so the vector must
    // not be resized while it lives.
    bitmap.pixels.resize(static_cast<std::size_t>(width) * height);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, width, height, width * 4),
        cairo_surface_destroy);
    // Declared after the surface, so that it is destroyed before it.
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()),
                                                                    cairo_destroy);

    paint(canvas.get());
    // A Cairo context keeps its first error, so one look after the painting is enough.
    if (const auto status = cairo_status(canvas.get())) throw Error(source, cairo_status_to_string(status));
    cairo_surface_flush(surface.get());
    return bitmap;
}

Rect Bitmap::VisibleArea() const {
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Alpha is the top byte.
            if (pixels[y * width + x] >> 24 == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            // The right and bottom edges lie one past the pixel: a lone one at (3, 5) gives {3, 5,
            // 1, 1}.
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // One visible pixel makes `right` at least 1, so 0 means that there was none.
    if (right == 0) return {0, 0, 1, 1};
    return {left, top, right - left, bottom - top};
}

}  // namespace bake
