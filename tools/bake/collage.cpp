/*
 * Builds one square sprite out of several cutouts. Collage hashes the boxes, leans and layer
 * inputs at once, but leaves the drawing to a stored closure. When that runs, a cutout is drawn
 * twice: Measure draws it small to find the part that shows, then PaintFitted scales and moves
 * that part into the box. The first layer's size sets the measuring canvas, so the layers of a
 * cutout have to share one size.
 */
#include "bake/collage.h"

#include <algorithm>
#include <memory>

#include "bake/bitmap.h"

namespace bake {
namespace {

constexpr double kMeasuringScale = 0.25;
constexpr double kLargestScale = 1.15;  // Beyond this a small part's outline looks too heavy.

// The SVG renderer cannot draw masks on a flipped canvas, so the sprite is recorded first.
void PaintMirrored(cairo_t* canvas, const Sprite& sprite) {
    const cairo_rectangle_t extents{0, 0, sprite.width, sprite.height};
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> recording(
        cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> recorder(cairo_create(recording.get()),
                                                                      cairo_destroy);
    sprite.paint(recorder.get());

    cairo_save(canvas);
    cairo_scale(canvas, -1, 1);
    // On the flipped canvas x grows leftwards, so the recording starts at -width: its column 0
    // lands at x = width and its last column at 0, back inside the sprite's own area.
    cairo_set_source_surface(canvas, recording.get(), -sprite.width, 0);
    cairo_paint(canvas);
    cairo_restore(canvas);
}

void PaintLayers(cairo_t* canvas, const Cutout& cutout) {
    for (const auto& [sprite, mirrored] : cutout.layers) {
        if (mirrored) {
            PaintMirrored(canvas, sprite);
        } else {
            sprite.paint(canvas);
        }
    }
}

// What the layers cover, found by drawing them small.
cairo_rectangle_t Measure(const Cutout& cutout) {
    const int width = static_cast<int>(cutout.layers[0].sprite.width * kMeasuringScale);
    const int height = static_cast<int>(cutout.layers[0].sprite.height * kMeasuringScale);
    const Bitmap bitmap = Bitmap::Draw(width, height, cutout.layers[0].sprite.source, [&](cairo_t* canvas) {
        cairo_scale(canvas, kMeasuringScale, kMeasuringScale);
        PaintLayers(canvas, cutout);
    });
    const Rect area = bitmap.VisibleArea();
    return {area.x / kMeasuringScale, area.y / kMeasuringScale, area.width / kMeasuringScale,
            area.height / kMeasuringScale};
}

void PaintFitted(cairo_t* canvas, const Cutout& cutout) {
    const cairo_rectangle_t area = Measure(cutout);
    const cairo_rectangle_t& box = cutout.box;
    const double scale = std::min({kLargestScale, box.width / area.width, box.height / area.height});
    cairo_save(canvas);
    // Points pass through these transforms from the last to the first. The spot at `lean` within
    // the visible area moves to the origin, is scaled, then lands at the same fraction of the box;
    // with 0.5 the two centres meet.
    cairo_translate(canvas, box.x + box.width * cutout.lean, box.y + box.height * cutout.lean);
    cairo_scale(canvas, scale, scale);
    cairo_translate(canvas, -area.x - area.width * cutout.lean, -area.y - area.height * cutout.lean);
    PaintLayers(canvas, cutout);
    cairo_restore(canvas);
}

}  // namespace

Sprite Collage(double side, std::vector<Cutout> cutouts) {
    Sprite collage{.source = cutouts[0].layers[0].sprite.source, .width = side, .height = side};
    for (const Cutout& cutout : cutouts) {
        const auto [x, y, width, height] = cutout.box;
        collage.inputs.Add(x).Add(y).Add(width).Add(height).Add(cutout.lean);
        for (const auto& [sprite, mirrored] : cutout.layers) collage.inputs.Add(sprite.inputs).Add(mirrored);
    }
    // The hashing above has to come first, as this move empties `cutouts`.
    collage.paint = [cutouts = std::move(cutouts)](cairo_t* canvas) {
        for (const Cutout& cutout : cutouts) PaintFitted(canvas, cutout);
    };
    return collage;
}

}  // namespace bake
