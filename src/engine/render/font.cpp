/*
 * Measures letters with HarfBuzz and paints them with FreeType into pictures that the shared atlas
 * holds. A glyph is looked up once and cached with its measures in ems; drawing it picks or
 * reserves a picture for the painted size and outline, then adds one quad to the draw list.
 * Reserving only records how to paint: the pixels are made when the renderer uploads the atlas, so
 * a glyph and its font must still be at the same address by then.
 */
#include "engine/render/font.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "engine/assets/resources.h"
#include "engine/platform/files.h"
#include "engine/render/draw_list.h"

namespace {

constexpr int kSubpixels = 64;  // FreeType's fixed point
constexpr int kOutlineSteps = 4;

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<T>, Releaser<Release>>;

void Check(FT_Error error, const char* what) {
    if (error) throw std::runtime_error(std::string("cannot ") + what);
}

using Coverage = std::vector<std::uint8_t>;

// Grows a shape by that many pixels. A stroked outline would have holes wherever it is wider than a counter,
// so this sweeps down and up the picture, passing on each pixel's nearest inked one.
void Grow(Coverage& coverage, int width, float radius) {
    struct Nearest {
        Vec2 pixel;
        float ink = 0;
        float gap =
            std::numeric_limits<float>::infinity();  // to the shape's edge, from this pixel's near side
    };
    const int count = static_cast<int>(coverage.size());
    auto placeOf = [width](int i) {
        return Vec2{static_cast<float>(i % width), static_cast<float>(i / width)};
    };
    std::vector<Nearest> nearest(count);
    for (int i = 0; i < count; ++i) {
        // An inked pixel starts as its own nearest, at no distance, so its gap is minus its ink. A
        // half inked edge pixel thus counts for half a pixel, and the soft edge survives the
        // growing.
        if (const float ink = coverage[i] / 255.f; ink > 0) nearest[i] = {placeOf(i), ink, -ink};
    }
    // Offers that wrap round a row's end are harmless: they are measured like any other.
    auto offer = [&](int i, std::initializer_list<int> steps) {
        for (const int step : steps) {
            if (i + step < 0 || i + step >= count || nearest[i + step].gap > radius + 1) continue;
            Nearest other = nearest[i + step];
            other.gap = (other.pixel - placeOf(i)).Length() - other.ink;
            if (other.gap < nearest[i].gap) nearest[i] = other;
        }
    };
    for (const int way : {1, -1}) {
        const int first = way > 0 ? 0 : count - 1;
        for (int row = 0; row < count; row += width) {
            const int start = first + way * row;
            // Results are written in place, so a pixel passes on what it has just learnt, which is
            // how ink travels further than one pixel. The second run along the row brings it from
            // the other side.
            for (int x = 0; x < width; ++x)
                offer(start + way * x, {-way, -way * width - 1, -way * width, -way * width + 1});
            for (int x = width - 1; x >= 0; --x) offer(start + way * x, {way});
        }
    }
    // A pixel two to the right of a full one has a gap of 2 - 1 = 1; with a radius of 1.5 it gets
    // 0.5, hence 128.
    for (int i = 0; i < count; ++i) coverage[i] = std::lround(255 * Clamp01(radius - nearest[i].gap));
}

}  // namespace

// HarfBuzz measures, because the fonts keep their kerning where FreeType does not look; FreeType paints.
struct Font::Faces {
    // Both libraries point into these bytes, so they are declared first and destroyed last.
    std::string file;
    Owned<FT_Library, FT_Done_FreeType> library;
    FT_Face painter = nullptr;  // the library's
    Owned<hb_font_t*, hb_font_destroy> measurer;
    // Find hands out the addresses of these glyphs and paint jobs hold them. An unordered_map
    // keeps them valid as it grows, but no glyph may be erased.
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<std::uint64_t, float> kernings;
};

Font& Font::Of(Typeface typeface) {
    if (typeface == Typeface::Title) {
        static Font title(Resources::Path("fonts/title.ttf"));
        return title;
    }
    static Font body(Resources::Path("fonts/body.ttf"));
    return body;
}

int Font::PaintedSize(float screenPixels) {
    // Small text is painted up to twice as large as it shows, which keeps it crisp between pixels.
    const float wanted = std::max(screenPixels, std::min(screenPixels * 1.45f, 90.f));
    // 20 pixels ask for 29 and get 32; 70 are held at 90; 100 are no longer enlarged and get 128.
    for (const int size : {16, 23, 32, 45, 64, 90, 128, 181, 256}) {
        if (size >= wanted) return size;
    }
    return 362;
}

Font::Font(const std::string& path) : faces_(std::make_unique<Faces>()) {
    const std::string& file = faces_->file = Files::Read(path);
    FT_Library library = nullptr;
    Check(FT_Init_FreeType(&library), "start FreeType");
    // The library gets its owner before the next step can throw.
    faces_->library.reset(library);
    Check(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()), file.size(), 0,
                             &faces_->painter),
          "read a font");

    const Owned<hb_blob_t*, hb_blob_destroy> blob(
        hb_blob_create(file.data(), file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Owned<hb_face_t*, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    // The measurer keeps its own references to the face and the blob, so the local ones may go.
    // With no scale set it answers in font units, hence the divisions by units_per_EM.
    faces_->measurer.reset(hb_font_create(face.get()));
}

Font::~Font() = default;

Glyph* Font::Find(char32_t code) {
    if (const auto found = faces_->glyphs.find(code); found != faces_->glyphs.end()) return &found->second;
    hb_font_t* font = faces_->measurer.get();
    hb_codepoint_t index = 0;
    if (!hb_font_get_nominal_glyph(font, code, &index)) return nullptr;

    const float em = faces_->painter->units_per_EM;
    hb_glyph_extents_t extents{};
    hb_font_get_glyph_extents(font, index, &extents);
    // Here y points up and HarfBuzz's height is negative: a bearing of 700 and a height of -700 in
    // an em of 1000 give ink from 0 to 0.7.
    const Vec2 topLeft{extents.x_bearing / em, extents.y_bearing / em};
    const Rect ink{topLeft + Vec2{0, extents.height / em}, topLeft + Vec2{extents.width / em, 0}};
    return &(faces_->glyphs[code] = {this, index, hb_font_get_glyph_h_advance(font, index) / em, ink});
}

float Font::Kerning(char32_t left, char32_t right) {
    // A new entry holds 0, which is also what stays remembered for a ligature. The left letter
    // fills the upper half of the key, so AV and VA are kept apart.
    const auto [entry, isNew] = faces_->kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (!isNew) return entry->second;

    hb_font_t* font = faces_->measurer.get();
    const Owned<hb_buffer_t*, hb_buffer_destroy> buffer(hb_buffer_create());
    const hb_codepoint_t pair[] = {left, right};
    hb_buffer_add_codepoints(buffer.get(), pair, 2, 0, 2);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(font, buffer.get(), nullptr, 0);
    // A pair that became a ligature is set as two plain letters.
    if (hb_buffer_get_length(buffer.get()) != 2) return 0;
    const int kerned = hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance;
    // Measured on the glyph that shaping chose, so that a substituted shape does not count as
    // kerning. An advance of 560 against 640 in an em of 1000 gives -0.08.
    const int plain =
        hb_font_get_glyph_h_advance(font, hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint);
    return entry->second = static_cast<float>(kerned - plain) / faces_->painter->units_per_EM;
}

float Font::CapHeight() {
    return Find('H')->ink.max.y;
}

Bitmap Font::Paint(unsigned glyphIndex, const Glyph::Picture& picture) const {
    FT_Face face = faces_->painter;
    // Though the method is const, this resizes the shared face and the next call overwrites its
    // glyph slot, so two paintings must not overlap.
    Check(FT_Set_Pixel_Sizes(face, 0, picture.pixels), "size a font");
    Check(FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), "read a glyph");
    FT_Outline& outline = face->glyph->outline;
    FT_Outline_Translate(&outline, -picture.box.min.x * kSubpixels, -picture.box.min.y * kSubpixels);

    Bitmap bitmap(picture.box.Width(), picture.box.Height());
    Coverage coverage(bitmap.pixels.size());
    const FT_Bitmap target{.rows = static_cast<unsigned>(bitmap.height),
                           .width = static_cast<unsigned>(bitmap.width),
                           .pitch = bitmap.width,
                           .buffer = coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    Check(FT_Outline_Get_Bitmap(faces_->library.get(), &outline, &target), "paint a glyph");
    if (picture.outline > 0) Grow(coverage, bitmap.width, 1.f * picture.outline / kOutlineSteps);
    // Equal channels make premultiplied white, which takes on the colour of the quad's vertices.
    std::ranges::transform(coverage, bitmap.pixels.begin(), [](std::uint8_t ink) {
        return Color32{ink, ink, ink, ink};
    });
    return bitmap;
}

void Glyph::Draw(DrawList& list, const Affine& toWorld, Vec2 pen, float size, int pixels, float outline,
                 Color color) {
    if (ink.IsEmpty() || color.a <= 0) return;
    // An outline of 2 at size 40, painted at 64 pixels, is 0.05 * 64 * 4 = 12.8, so 13 steps.
    const int steps = std::lround(Clamp01(outline / size) * pixels * kOutlineSteps);
    auto picture = std::ranges::find_if(
        pictures, [&](const Picture& each) { return each.pixels == pixels && each.outline == steps; });
    if (picture == pictures.end() || !Atlas::Shared().Use(picture->slot)) {
        // Erasing invalidates `picture`, which is why the insertion below sets it anew.
        std::erase_if(pictures, [](const Picture& each) { return !each.slot.shelf; });
        // With a clear rim, so that the edge fades out inside the quad.
        const Rect reach = Rect{ink.min * pixels, ink.max * pixels}.Grown(1.f + 1.f * steps / kOutlineSteps);
        const Rect box{{std::floor(reach.min.x), std::floor(reach.min.y)},
                       {std::ceil(reach.max.x), std::ceil(reach.max.y)}};
        Picture fresh{pixels, steps, box};
        fresh.slot = Atlas::Shared().Reserve(box.Width(), box.Height(),
                                             [this, fresh] { return font->Paint(index, fresh); });
        picture = pictures.insert(pictures.end(), fresh);
    }
    const float scale = size / pixels;
    list.AddSlot(picture->slot, toWorld, {pen + picture->box.min * scale, pen + picture->box.max * scale},
                 color);
}
