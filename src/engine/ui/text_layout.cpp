/*
 * Turns a string into placed letters in three passes. Set parses the text once into letters_,
 * breaks it into lines_ for one trial size after another until the block fits the box, then places
 * the letters. Parsing and breaking work in ems, so a trial at another size needs no new parse;
 * Place alone multiplies by fontSize_. The passes must run in that order, and the last breaking
 * must be the one for the final size, because Place reads the lines_ and fontSize_ it leaves
 * behind.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/render/font.h"
#include "engine/scene/hex_color.h"

namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
// Room above the first line's capitals and below the last baseline, in ems. The two are equal so that
// capitals sit in the very middle of a button.
constexpr float kLeading = 0.18f;

// Takes the first character off a text that is not empty. Broken UTF-8 reads as a question mark.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: 0xE2 is 11100010, so three bytes, of
    // which the first contributes 0xE2 & 0x1f = 2. A count of one marks a continuation byte
    // without its lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return '?';
    char32_t code = lead & 0xff >> length;
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text and is read as the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return '?';
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

// Takes an opening colour tag off the text, if it starts with one.
std::optional<Color> TakeColorTag(std::string_view& text) {
    constexpr std::string_view kOpening = "<color=#";
    if (!text.starts_with(kOpening)) return std::nullopt;
    const std::size_t end = text.find('>');
    // A tag without an end, or with a colour that does not parse, is left in place and shows as
    // ordinary text.
    if (end == text.npos) return std::nullopt;
    const auto color = ParseHexColor(text.substr(kOpening.size(), end - kOpening.size()));
    if (color) text.remove_prefix(end + 1);
    return color;
}

// Falls back on the other typeface, and gives null if neither has the character.
Glyph* FindGlyph(Typeface typeface, char32_t code) {
    if (Glyph* glyph = Font::Of(typeface).Find(code)) return glyph;
    return Font::Of(typeface == Typeface::Body ? Typeface::Title : Typeface::Body).Find(code);
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, const Rect& box) {
    Parse(text, style);
    const Vec2 room{box.Width() > 0 ? box.Width() : kNoLimit, box.Height() > 0 ? box.Height() : kNoLimit};
    // Both sides of the outline together, in ems. The outline shrinks with the text, so this holds
    // at every size: a width of 3 at size 48 gives 0.125.
    const float rim = 2 * style.outlineWidth / style.size;
    Vec2 block;
    // Not a mere test: each call overwrites fontSize_, lines_ and block.
    auto fitsAt = [&](float size) {
        fontSize_ = size;
        block = BreakLines(style.wrap ? room.x / size - rim : kNoLimit, style);
        return (block.x + rim) * size <= room.x && block.y * size <= room.y;
    };
    if (!fitsAt(style.size)) {
        float fitting = style.size / 64;
        float tooLarge = style.size;
        // Eight halvings narrow the gap to under 1/256 of the full size, about 0.18 for 48. If no
        // trial fits, a 64th of the size is used although it may overflow.
        for (int i = 0; i < 8; ++i) {
            const float middle = (fitting + tooLarge) / 2;
            (fitsAt(middle) ? fitting : tooLarge) = middle;
        }
        // The last trial may have been too large, so the lines are broken again for the size that
        // is kept.
        fitsAt(fitting);
    }
    Place(block, style, box);
}

void TextLayout::Parse(std::string_view text, const TextStyle& style) {
    constexpr std::string_view kClosing = "</color>";
    letters_.clear();
    std::vector<Color> colors;
    while (!text.empty()) {
        if (const auto color = style.richText ? TakeColorTag(text) : std::nullopt) {
            colors.push_back(*color);
            continue;
        }
        if (style.richText && text.starts_with(kClosing)) {
            text.remove_prefix(kClosing.size());
            if (!colors.empty()) colors.pop_back();
            continue;
        }
        const char32_t code = TakeCharacter(text);
        if (code < ' ' && code != '\n') continue;
        // A line feed borrows the space's glyph so that each letter has one; Place never reaches
        // it, as lines end at their last word.
        Glyph* glyph = FindGlyph(style.typeface, code == '\n' ? ' ' : code);
        if (!glyph) continue;
        const bool kerns = !letters_.empty() && letters_.back().glyph->font == glyph->font;
        letters_.push_back({.glyph = glyph,
                            .color = colors.empty() ? std::nullopt : std::optional(colors.back()),
                            .code = code,
                            .kerning = kerns ? glyph->font->Kerning(letters_.back().code, code) : 0});
    }
}

Vec2 TextLayout::BreakLines(float widthInEms, const TextStyle& style) {
    lines_.clear();
    Line line{0, 0, 0};  // up to its last whole word
    float pen = 0;
    float widest = 0;
    auto endLine = [&](std::size_t next) {
        lines_.push_back(line);
        widest = std::max(widest, line.width);
        line = {next, next, 0};
        pen = 0;
    };
    auto isGap = [this](std::size_t i) { return letters_[i].code == ' ' || letters_[i].code == '\n'; };

    for (std::size_t i = 0; i < letters_.size();) {
        if (letters_[i].code == '\n') {
            endLine(++i);
            continue;
        }
        // One space, or a whole word.
        std::size_t end = i + 1;
        while (!isGap(i) && end < letters_.size() && !isGap(end)) ++end;
        float width = 0;
        for (std::size_t k = i; k < end; ++k) width += letters_[k].kerning + letters_[k].glyph->advance;

        // A word wider than the limit stays whole on a line of its own, which makes the trial fail
        // on width. With a limit of 10, a word of 4, a space of 0.5 and a word of 5 share a line;
        // a second word of 6 would reach 10.5 and moves down.
        if (!isGap(i) && line.end > line.begin && pen + width > widthInEms) endLine(i);
        pen += width;
        if (!isGap(i)) line = {line.begin, end, pen};
        i = end;
    }
    // Runs even for empty text, so there is at least one line.
    endLine(letters_.size());
    return {widest,
            (LineCount() - 1) * style.lineSpacing + Font::Of(style.typeface).CapHeight() + 2 * kLeading};
}

void TextLayout::Place(Vec2 blockInEms, const TextStyle& style, const Rect& box) {
    const float rim = style.outlineWidth * fontSize_ / style.size;
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
    const float across = static_cast<int>(style.align) / 2.f;
    const float down = static_cast<int>(style.verticalAlign) / 2.f;
    auto leftOf = [&](float ems) { return Lerp(box.min.x + rim, box.max.x - rim - ems * fontSize_, across); };

    const Vec2 block = blockInEms * fontSize_;
    // Y points up, so the block's top runs from the box's top edge down to one block height above
    // its bottom edge.
    const Vec2 topLeft{leftOf(blockInEms.x), Lerp(box.max.y, box.min.y + block.y, down)};
    bounds_ = {topLeft - Vec2{0, block.y}, topLeft + Vec2{block.x, 0}};

    float baseline = topLeft.y - (kLeading + Font::Of(style.typeface).CapHeight()) * fontSize_;
    for (const Line& line : lines_) {
        float pen = leftOf(line.width);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            pen += letters_[i].kerning * fontSize_;
            letters_[i].pen = {pen, baseline};
            pen += letters_[i].glyph->advance * fontSize_;
        }
        baseline -= style.lineSpacing * fontSize_;
    }
}
