/*
 * Registers a sticker sprite for each emoji listed in art/emoji.json. CollectEmoji checks the
 * list, hashes the inputs and stores a paint closure. FreeType opens the font when such a closure
 * runs: PaintEmoji loads the colour bitmap and PaintSticker lays a dark edge, a white edge and the
 * picture over each other. An emoji that the font lacks is thus reported at painting, not while
 * collecting.
 */
#include <cmath>
#include <memory>
#include <numbers>

#include <fmt/core.h>
#include <ft2build.h>
#include <glib.h>
#include <nlohmann/json.hpp>
#include FT_FREETYPE_H

#include "bake/stages.h"

namespace bake {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr double kSide = 272;
// The font holds small bitmaps only. A sticker's edge hides how soft they get when enlarged.
constexpr double kZoom = 1.75;
constexpr double kWhiteEdge = 7;
constexpr double kDarkEdge = 15;

// The one code point that `text` holds, or 0. A trailing "show in colour" selector is allowed.
gunichar CodePoint(const std::string& text) {
    if (text.empty()) return 0;
    const std::string_view rest = g_utf8_next_char(text.c_str());
    // An emoji built from several code points, such as a flag made of two letters, leaves a rest
    // and gives 0.
    return rest.empty() || rest == "\uFE0F" ? g_utf8_get_char(text.c_str()) : 0;
}

// Paints the picture's silhouette, grown by `radius`, in the current colour.
void PaintEdge(cairo_t* canvas, cairo_surface_t* picture, double radius) {
    constexpr int kStamps = 32;
    for (int i = 0; i < kStamps; ++i) {
        const double angle = 2 * std::numbers::pi * i / kStamps;
        // The mask uses the picture's alpha alone, so the stamps take the current colour. At a
        // radius of 15 they sit about 3 units apart along the rim, close enough to look like one
        // line.
        cairo_mask_surface(canvas, picture, radius * std::cos(angle), radius * std::sin(angle));
    }
}

void PaintSticker(cairo_t* canvas, const FT_Bitmap& bitmap) {
    // The surface uses FreeType's pixels in place, so the glyph's bitmap must outlive it.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> picture(
        cairo_image_surface_create_for_data(bitmap.buffer, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.rows,
                                            bitmap.pitch),
        cairo_surface_destroy);
    cairo_save(canvas);
    // Centres the enlarged picture: one 136 pixels wide becomes 238, which leaves 17 on either
    // side.
    cairo_translate(canvas, (kSide - bitmap.width * kZoom) / 2, (kSide - bitmap.rows * kZoom) / 2);
    cairo_scale(canvas, kZoom, kZoom);
    cairo_set_source_rgb(canvas, 0x2b / 255.0, 0x1b / 255.0, 0x3d / 255.0);
    // The canvas is already scaled, so the radius is divided by the zoom to end up 15 units wide.
    // The white edge then covers all but the outer 8.
    PaintEdge(canvas, picture.get(), kDarkEdge / kZoom);
    cairo_set_source_rgb(canvas, 1, 1, 1);
    PaintEdge(canvas, picture.get(), kWhiteEdge / kZoom);
    cairo_set_source_surface(canvas, picture.get(), 0, 0);
    // The filter belongs to the current source, so it has to be set after the source and before
    // painting.
    cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BEST);
    cairo_paint(canvas);
    cairo_restore(canvas);
}

// Returns false if the font has no picture of `code`.
bool PaintEmoji(cairo_t* canvas, gunichar code) {
    // A library of its own for every call, since FreeType's cannot be shared between threads.
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw Error(kFont, "FreeType does not start");
    // Closing the library also closes the faces opened from it, so `face` needs no owner.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, kFont, 0, &face) != 0 || FT_Select_Size(face, 0) != 0)
        throw Error(kFont, "cannot be read");

    const FT_UInt glyph = FT_Get_Char_Index(face, code);
    if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0 ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        return false;
    }
    PaintSticker(canvas, face->glyph->bitmap);
    return true;
}

}  // namespace

void CollectEmoji(Context& context) {
    const fs::path file = context.sources / "art/emoji.json";
    if (!fs::exists(file)) return;
    // Hashed once and copied into each sprite's inputs, so another font file changes them all.
    const Hash font = Hash().Add(ReadFile(kFont));
    const nlohmann::json table = ReadJson(file);

    for (const auto& entry : table.items()) {
        const std::string& key = entry.key();
        if (!entry.value().is_array()) throw Error(file, key, "expected a list of emoji");
        int number = 0;
        for (const nlohmann::json& clue : entry.value()) {
            const gunichar code = clue.is_string() ? CodePoint(clue.get<std::string>()) : 0;
            if (code == 0) throw Error(file, key, clue.dump() + " is not a single emoji");
            Sprite sprite{.source = file, .width = kSide, .height = kSide, .inputs = Hash(font).Add(code)};
            // The copy capture also copies the string behind `key`, so the closure can outlive the
            // table.
            sprite.paint = [=](cairo_t* canvas) {
                if (!PaintEmoji(canvas, code))
                    throw Error(file, key, "the font has no picture of " + clue.dump());
            };
            // Numbers follow the list order: two clues under "happy" become emoji/happy_1 and
            // emoji/happy_2.
            context.AddSprite(fmt::format("emoji/{}_{}", key, ++number), sprite);
        }
    }
}

}  // namespace bake
