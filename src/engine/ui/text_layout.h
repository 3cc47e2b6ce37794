#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/typeface.h"
#include "engine/scene/geometry.h"

struct Glyph;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    Typeface typeface = Typeface::Body;
    // The largest: text shrinks until it fits its rectangle. An axis of no extent sets no limit.
    float size = 48;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    // Breaks lines between words, as well as at line feeds.
    bool wrap = true;
    // From baseline to baseline, as a multiple of the size.
    float lineSpacing = 1.2f;
    // Honours <color=#rrggbb> or <color=#rrggbbaa>, and </color>.
    bool richText = true;
    // In canvas units at the full size.
    float outlineWidth = 0;
    Color outlineColor = kBlack;

    bool operator==(const TextStyle&) const = default;
};

// A UTF-8 text set in a box.
class TextLayout {
public:
    struct Letter {
        Glyph* glyph;
        Vec2 pen;  // on the baseline
        std::optional<Color> color;
        char32_t code;
        float kerning;  // against the letter before, in ems
    };

    void Set(std::string_view text, const TextStyle& style, const Rect& box);

    const std::vector<Letter>& Letters() const { return letters_; }
    // After shrinking.
    float FontSize() const { return fontSize_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    const Rect& Bounds() const { return bounds_; }

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;  // in ems
    };

    void Parse(std::string_view text, const TextStyle& style);
    // Gives the size of the block in ems.
    Vec2 BreakLines(float widthInEms, const TextStyle& style);
    void Place(Vec2 blockInEms, const TextStyle& style, const Rect& box);

    std::vector<Letter> letters_;
    std::vector<Line> lines_;
    float fontSize_ = 0;
    Rect bounds_;
};
