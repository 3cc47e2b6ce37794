/*
 * Draws text from a cached layout, the outlines first and the letters over them. Laid sets the
 * text again only when the text, the style or the rectangle differs from last time, so Draw can
 * ask for it every frame.
 */
#include "engine/ui/label.h"

#include "engine/render/draw_list.h"
#include "engine/render/font.h"

void Label::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    textChanged_ = true;
}

const TextLayout& Label::Laid() {
    const Rect box = GetTransform().LocalRect();
    // The style is a public field that changes without notice, so it is compared with a copy.
    if (textChanged_ || box != laidBox_ || style != laidStyle_) {
        layout_.Set(text_, style, box);
        textChanged_ = false;
        laidBox_ = box;
        laidStyle_ = style;
    }
    return layout_;
}

void Label::Draw(DrawList& list) {
    if (text_.empty() || style.size <= 0) return;
    const TextLayout& laid = Laid();
    const Affine& toWorld = GetTransform().ToWorld();
    const float size = laid.FontSize();
    // The laid size can differ from the style's, and the outline keeps in proportion: 4 at size 40
    // becomes 2 at size 20.
    const float outline = style.outlineWidth * size / style.size;
    const Rect reach = toWorld.Bounds(laid.Bounds().Grown(outline + size / 2));
    if (reach.IsEmpty() || !list.CanShow(reach)) return;

    const int pixels = Font::PaintedSize(size * DrawList::PixelsPerUnit(toWorld));
    auto colorOf = [this](const TextLayout::Letter& letter) {
        return letter.color ? letter.color->WithAlpha(letter.color->a * Alpha()) : GetColor();
    };
    // Every outline first, so that none covers its neighbour.
    if (outline > 0) {
        for (const auto& letter : laid.Letters()) {
            // It lies under the letter too, so it fades sooner, or it would show through and dirty it.
            const float alpha = colorOf(letter).a;
            const float seen = alpha * list.TintAlpha();
            // With a letter alpha of 0.5 and a list tint of 1 the factor is 0.5 * 0.5 * 0.5 =
            // 0.125.
            const Color color = style.outlineColor * kWhite.WithAlpha(alpha * seen * seen);
            letter.glyph->Draw(list, toWorld, letter.pen, size, pixels, outline, color);
        }
    }
    for (const auto& letter : laid.Letters())
        letter.glyph->Draw(list, toWorld, letter.pen, size, pixels, 0, colorOf(letter));
}
