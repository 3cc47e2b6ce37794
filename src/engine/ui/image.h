#pragma once

#include <span>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

struct HalfPlane;

// Draws a sprite in its rectangle, or a plain rectangle while it has none.
class Image : public Graphic {
public:
    // Stretch keeps the borders of a sliced sprite. Contain and Cover keep the sprite's shape.
    enum class Fit { Stretch, Contain, Cover };
    // Radial fills start at the top.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    explicit Image(Sprite sprite = {}) : sprite_(std::move(sprite)) {}

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    // Gives the rectangle the sprite's size.
    void SetNativeSize();

    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

    void Draw(DrawList& list) override;

    Fit fit = Fit::Stretch;
    Fill fill = Fill::FromLeft;
    // Of a sliced sprite. Borders also shrink, evenly, when the rectangle is too small for them.
    float borderScale = 1;

private:
    void DrawCut(DrawList& list, const Rect& place, std::span<const HalfPlane> cuts) const;
    void DrawSliced(DrawList& list, const Rect& place, std::span<const HalfPlane> cuts) const;

    Sprite sprite_;
    float fillAmount_ = 1;
};
