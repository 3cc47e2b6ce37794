#pragma once

#include <memory>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/typeface.h"

class DrawList;
class Font;

// One character's shape. Measures are in ems.
struct Glyph {
    // The shape at one size in pixels to the em, grown by an outline in quarters of a pixel.
    struct Picture {
        int pixels;
        int outline;
        Rect box;  // in whole pixels from the pen
        AtlasSlot slot;
    };

    // With the pen at `pen`; the size and the outline's width are in the units of that space.
    void Draw(DrawList& list, const Affine& toWorld, Vec2 pen, float size, int pixels, float outline,
              Color color);

    Font* font;
    unsigned index;
    float advance;
    Rect ink;
    std::vector<Picture> pictures;
};

// Measures and paints the glyphs of a typeface. Main thread only.
class Font {
public:
    // Throws when the font's file is missing.
    static Font& Of(Typeface typeface);
    // The size to paint glyphs at for that many screen pixels to the em. Sizes come in steps, so that text
    // that grows or shrinks keeps its pictures.
    static int PaintedSize(float screenPixels);

    explicit Font(const std::string& path);
    ~Font();

    // Null when the font lacks it.
    Glyph* Find(char32_t code);
    float Kerning(char32_t left, char32_t right);
    float CapHeight();

    Bitmap Paint(unsigned glyphIndex, const Glyph::Picture& picture) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};
