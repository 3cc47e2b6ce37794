/*
 * Bakes each sprite into PNGs at several scales, trimmed to what can be seen, and writes an index
 * of sizes, trims and borders. One job per sprite draws it in full to find the trim, then cuts out
 * or redraws that rectangle for each level. The trim comes back as the job's note, so the index is
 * complete even when a job is skipped.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>
#include <png.h>

#include "bake/bitmap.h"
#include "bake/stages.h"

namespace bake {
namespace {

constexpr int kLevels = 4;                 // Each has half the pixels per unit of the one before.
// With 4 levels the grid is 8 units, which is a single pixel at level 3.
constexpr int kGrid = 1 << (kLevels - 1);  // A rectangle on this grid is whole pixels at every level.

int GridBelow(int value) {
    return value / kGrid * kGrid;
}

int GridAbove(double value) {
    return static_cast<int>(std::ceil(value / kGrid)) * kGrid;
}

Rect AroundOnGrid(const Rect& area) {
    // An area from 13 to 33 becomes 8 to 40. Rounding its width of 20 alone would give 24, and 8 +
    // 24 = 32 would cut off the right edge.
    const int left = GridBelow(area.x), top = GridBelow(area.y);
    return {left, top, GridAbove(area.x + area.width) - left, GridAbove(area.y + area.height) - top};
}

Bitmap Render(const Sprite& sprite, const Rect& area, int level) {
    return Bitmap::Draw(area.width >> level, area.height >> level, sprite.source, [&](cairo_t* canvas) {
        const double scale = 1.0 / (1 << level);
        // Cairo applies the later transform to points first: the area's corner moves to the origin
        // in units, and then everything shrinks.
        cairo_scale(canvas, scale, scale);
        cairo_translate(canvas, -area.x, -area.y);
        // The area is rounded out to the grid and may reach past the sprite, where nothing should
        // show.
        cairo_rectangle(canvas, 0, 0, sprite.width, sprite.height);
        cairo_clip(canvas);
        sprite.paint(canvas);
    });
}

Bitmap Crop(const Bitmap& bitmap, const Rect& area) {
    Bitmap part{area.width, area.height};
    for (int y = area.y; y < area.y + area.height; ++y) {
        // Rows lie end to end, and at level 0 a unit is a pixel, so the area indexes the pixels
        // directly.
        const auto row = bitmap.pixels.begin() + y * bitmap.width + area.x;
        part.pixels.insert(part.pixels.end(), row, row + area.width);
    }
    return part;
}

std::string EncodePng(const Bitmap& bitmap, const fs::path& source) {
    std::vector<std::uint8_t> rgba(bitmap.pixels.size() * 4);
    auto out = rgba.begin();
    for (const std::uint32_t pixel : bitmap.pixels) {
        // Cairo's colours are multiplied by alpha and PNG's are not. At alpha 128 a channel of 64
        // becomes (64 * 255 + 64) / 128 = 128. An alpha of 0 must stay out of the division.
        const unsigned alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            const unsigned channel = pixel >> shift & 0xff;
            *out++ =
                alpha == 0 || alpha == 255 ? channel : std::min(255u, (channel * 255 + alpha / 2) / alpha);
        }
        *out++ = alpha;
    }

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound, so one write is enough; the call then sets `size` to the real length.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr)) {
        throw Error(source, image.message);
    }
    bytes.resize(size);
    return bytes;
}

// The note is the trim rectangle, ready for the index.
Job::Result RenderLevels(const Sprite& sprite) {
    const Rect whole{0, 0, GridAbove(sprite.width), GridAbove(sprite.height)};
    const Bitmap full = Render(sprite, whole, 0);
    // A sprite with a border stays whole, since its insets are measured from the picture's edges.
    const Rect trim = sprite.border ? whole : AroundOnGrid(full.VisibleArea());

    Job::Result result{.note = fmt::format("{}, {}, {}, {}", trim.x, trim.y, trim.width, trim.height)};
    for (int level = 0; level < kLevels; ++level) {
        const Bitmap bitmap = level == 0 ? Crop(full, trim) : Render(sprite, trim, level);
        result.contents.push_back(EncodePng(bitmap, sprite.source));
    }
    return result;
}

}  // namespace

void RenderSprites(Context& context) {
    std::vector<Job> jobs;
    for (const auto& [name, sprite] : context.sprites) {
        Job& job = jobs.emplace_back();
        for (int level = 0; level < kLevels; ++level) {
            job.files.push_back(fmt::format("sprites/{}@{}.png", name, level));
        }
        // The size and the presence of a border steer the trim, so they count as inputs. The
        // border's numbers go into the index, which is put together on every run.
        job.inputs.Add(sprite.inputs).Add(sprite.width).Add(sprite.height).Add(sprite.border.has_value());
        // Refers into `context.sprites`, which must stay as it is until Run returns.
        job.run = [&sprite = sprite] { return RenderLevels(sprite); };
    }
    const std::vector<std::string> trims = context.output.Run(jobs);

    std::vector<std::string> entries;
    for (const auto& [name, sprite] : context.sprites) {
        const std::string border =
            sprite.border ? fmt::format(R"(, "border": [{}])", fmt::join(*sprite.border, ", ")) : "";
        // The number of entries so far is also the index of this sprite's trim, because Run
        // returns notes in job order and both loops walk the same container.
        entries.push_back(fmt::format(R"("{}": {{"size": [{}, {}], "trim": [{}]{}}})", name, sprite.width,
                                      sprite.height, trims[entries.size()], border));
    }
    context.output.Write("sprites.json", fmt::format("{{\n{}\n}}\n", fmt::join(entries, ",\n")));
}

}  // namespace bake
