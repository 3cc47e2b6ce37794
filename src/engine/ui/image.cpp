/*
 * Draws a sprite or a plain rectangle, whole or partly filled. Draw leaves early when there is
 * nothing to show, settles the place and turns the fill into half planes that cut it. DrawCut then
 * chooses between a plain rectangle, one sprite part and nine sliced patches, and hands the same
 * cuts on with each.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>

#include "engine/render/draw_list.h"

namespace {

Rect Around(Vec2 center, Vec2 size) {
    return {center - size / 2, center + size / 2};
}

// The slice of a dial between two fractions of a turn from the top, half a turn apart at most.
// `way` is 1 for clockwise and -1 for the other way round.
std::array<HalfPlane, 2> Wedge(Vec2 center, float from, float to, float way) {
    // Points the way the dial turns at that fraction: at 0, clockwise, it is (1, 0). The slice
    // lies onwards from its start and, by the minus sign below, short of its end.
    auto onwardsAt = [way](float turns) {
        return Vec2{way * std::cos(turns * 360 * kDegToRad), -std::sin(turns * 360 * kDegToRad)};
    };
    return {{{center, onwardsAt(from)}, {center, -onwardsAt(to)}}};
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite_) GetTransform().SetSize(sprite_.Size());
}

void Image::Draw(DrawList& list) {
    Rect place = GetTransform().LocalRect();
    if (fillAmount_ <= 0 || place.IsEmpty() || !list.CanShow(GetTransform().ToWorld().Bounds(place))) return;
    if (sprite_ && fit == Fit::Contain) {
        const Vec2 size = sprite_.Size();
        // A 100 x 50 sprite in a 200 x 200 place takes the smaller of 2 and 4 and becomes 200 x
        // 100. The fill then runs over this smaller place.
        place = Around(place.Center(), size * std::min(place.Width() / size.x, place.Height() / size.y));
    }
    if (fillAmount_ >= 1) return DrawCut(list, place, {});

    // At 0.25 of a place from x 0 to 200, rising.x is 50 and falling.x is 150: FromLeft keeps what
    // is left of 50, FromRight what is right of 150.
    const Vec2 rising = Lerp(place.min, place.max, fillAmount_);
    const Vec2 falling = Lerp(place.max, place.min, fillAmount_);
    auto drawUpTo = [&](HalfPlane edge) { DrawCut(list, place, {&edge, 1}); };
    switch (fill) {
        case Fill::FromLeft: return drawUpTo({rising, {-1, 0}});
        case Fill::FromRight: return drawUpTo({falling, {1, 0}});
        case Fill::FromBottom: return drawUpTo({rising, {0, -1}});
        case Fill::FromTop: return drawUpTo({falling, {0, 1}});
        case Fill::Clockwise:
        case Fill::CounterClockwise:
            const float way = fill == Fill::Clockwise ? 1 : -1;
            DrawCut(list, place, Wedge(place.Center(), 0, std::min(fillAmount_, 0.5f), way));
            // Two half planes bound half a turn at most, so 0.75 is drawn as 0 to 0.5 and then 0.5
            // to 0.75.
            if (fillAmount_ > 0.5f) DrawCut(list, place, Wedge(place.Center(), 0.5f, fillAmount_, way));
    }
}

void Image::DrawCut(DrawList& list, const Rect& place, std::span<const HalfPlane> cuts) const {
    const Affine& toWorld = GetTransform().ToWorld();
    if (!sprite_) return list.AddRect(toWorld, place, GetColor(), cuts);

    const Vec2 size = sprite_.Size();
    Rect source{{}, size};
    if (fit == Fit::Stretch && sprite_.Middle() != source) return DrawSliced(list, place, cuts);
    const float zoom = std::max(place.Width() / size.x, place.Height() / size.y);
    // A 100 x 50 sprite covering 200 x 200 has a zoom of 4, so its middle 50 x 50 is shown.
    if (fit == Fit::Cover) source = Around(size / 2, place.Size() / zoom).Intersection(source);
    list.AddSpritePart(sprite_, source, zoom, toWorld, place, GetColor(), cuts);
}

void Image::DrawSliced(DrawList& list, const Rect& place, std::span<const HalfPlane> cuts) const {
    const Vec2 size = sprite_.Size();
    const Rect middle = sprite_.Middle();
    const Vec2 borders = size - middle.Size();
    float zoom = borderScale;
    // Two borders of 20 in a place 30 wide bring the zoom down to 0.75, where they meet at 15
    // each. Both directions share one zoom, which keeps the corners in shape.
    if (borders.x > 0) zoom = std::min(zoom, place.Width() / borders.x);
    if (borders.y > 0) zoom = std::min(zoom, place.Height() / borders.y);

    // Borders that meet leave no middle: stretch the line between them.
    const Rect stretched = middle.Grown(0.01f).Intersection({{}, size});
    const Vec2 from[] = {{}, stretched.min, stretched.max, size};
    const Vec2 to[] = {place.min, place.min + middle.min * zoom, place.max - (size - middle.max) * zoom,
                       place.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            auto patch = [x, y](const Vec2* lines) {
                return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            };
            list.AddSpritePart(sprite_, patch(from), zoom, GetTransform().ToWorld(), patch(to), GetColor(),
                               cuts);
        }
    }
}
