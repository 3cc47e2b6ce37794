/*
 * Turns sprites, rectangles and atlas slots into triangles, batched by atlas page. Clear comes
 * before a frame's first shape, because it begins the atlas's frame and resets the tint and clip
 * that later shapes take up. Each shape ends in AddQuad, which cuts it in its own space, moves it
 * to world space, clips and tints it there, and appends it to the shared vertices and indices.
 * Shapes stay in the order they were added, so a batch grows only while the page stays the same.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>

#include "engine/platform/screen.h"
#include "engine/render/sprite_data.h"

namespace {

// A quad, with one more corner for each of the two cuts and the four sides of the clip.
struct Polygon {
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    // Keeps the side the normal points to, walking the edges in order so that the corners stay in
    // order and the polygon convex. A corner exactly on the line is kept and adds no crossing
    // point.
    void Cut(const HalfPlane& plane) {
        auto depth = [&](const Corner& corner) {
            const Vec2 product = (corner.position - plane.point) * plane.normal;
            return product.x + product.y;
        };
        const Polygon whole = *this;
        count = 0;
        // One edge can add two corners, so the walk stops while there is still room for both.
        for (int i = 0; i < whole.count && count + 2 <= std::ssize(corners); ++i) {
            const Corner& from = whole.corners[i];
            const Corner& to = whole.corners[(i + 1) % whole.count];
            const float fromDepth = depth(from);
            const float toDepth = depth(to);
            if (fromDepth >= 0) corners[count++] = from;
            if (fromDepth * toDepth < 0) {
                // Depths of 3 and -1 cross three quarters of the way along.
                const float t = fromDepth / (fromDepth - toDepth);
                corners[count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)};
            }
        }
    }

    std::array<Corner, 12> corners;
    int count = 0;
};

// Where `part`, a rectangle in the space of `from`, lands when `from` is stretched over `to`.
Rect Remap(const Rect& part, const Rect& from, const Rect& to) {
    // Scaling from 0..10 to 0..100 takes 2..8 to 20..80. A part that reaches outside `from` lands
    // outside `to` by the same scale, which the rim of a sprite relies on.
    const Vec2 scale{to.Width() / from.Width(), to.Height() / from.Height()};
    return {to.min + (part.min - from.min) * scale, to.max + (part.max - from.max) * scale};
}

const AtlasSlot& WhiteSlot() {
    static AtlasSlot slot;
    // Use also marks the shelf as shown in this frame. An empty slot, or one whose shelf was
    // evicted, is reserved anew.
    if (!Atlas::Shared().Use(slot))
        slot = Atlas::Shared().Reserve(1, 1, [] { return Bitmap(1, 1, Color32::From(kWhite)); });
    return slot;
}

}  // namespace

void DrawList::Clear() {
    Atlas::Shared().BeginFrame();
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    SetTintAndClip(kWhite, {{}, Screen::Size()});
}

void DrawList::SetTintAndClip(Color tint, const Rect& clip) {
    tint_ = tint;
    clip_ = clip;
}

float DrawList::PixelsPerUnit(const Affine& toWorld) {
    // The longer axis decides, so that a stretched picture has enough pixels in both directions.
    return std::max(toWorld.xAxis.Length(), toWorld.yAxis.Length()) * Screen::PixelScale();
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& toWorld, Color color) {
    const Vec2 size = sprite.Size();
    AddSpritePart(sprite, {{}, size}, 1, toWorld, {-size / 2, size / 2}, color);
}

void DrawList::AddSpritePart(const Sprite& sprite, const Rect& source, float zoom, const Affine& toWorld,
                             const Rect& place, Color color, std::span<const HalfPlane> cuts) {
    if (!sprite || color.a <= 0 || place.IsEmpty()) return;
    SpriteData& data = *sprite.data_;
    const Rect inked = source.Intersection(data.trim);
    if (inked.IsEmpty()) return;
    const Rect bounds = toWorld.Bounds(Remap(inked, source, place));
    if (bounds.IsEmpty() || !CanShow(bounds)) return;

    // Only an upright picture that fills its place needs a hard edge.
    const bool rimmed = toWorld.xAxis.y != 0 || inked != source;
    const SpriteData::Picture& picture = data.Choose(zoom * PixelsPerUnit(toWorld), rimmed);
    // The rim is added only where the source reaches the sprite's own edge. With a size of 100 and
    // a rim of 1, the part 0..50 reaches from -1 to 50, and its inner edge stays where the next
    // part begins.
    Rect reach = source;
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        if (reach.min.*axis <= 0) reach.min.*axis -= picture.rim;
        if (reach.max.*axis >= data.size.*axis) reach.max.*axis += picture.rim;
    }
    reach = reach.Intersection(picture.covered);
    // The same reach is mapped into the texture and into the place, so the rim is drawn just
    // outside the place and the picture itself doesn't shift.
    AddQuad(picture.slot.page, Remap(reach, picture.covered, picture.slot.uv), toWorld,
            Remap(reach, source, place), color, cuts);
}

void DrawList::AddRect(const Affine& toWorld, const Rect& place, Color color,
                       std::span<const HalfPlane> cuts) {
    if (place.IsEmpty() || !CanShow(toWorld.Bounds(place))) return;
    const AtlasSlot& slot = WhiteSlot();
    // All corners share the middle of the white pixel, so filtering doesn't blend in a neighbour
    // and the colour comes from the vertices alone.
    AddQuad(slot.page, {slot.uv.Center(), slot.uv.Center()}, toWorld, place, color, cuts);
}

void DrawList::AddSlot(const AtlasSlot& slot, const Affine& toWorld, const Rect& place, Color color) {
    AddQuad(slot.page, slot.uv, toWorld, place, color, {});
}

void DrawList::AddQuad(int page, const Rect& uv, const Affine& toWorld, const Rect& place, Color color,
                       std::span<const HalfPlane> cuts) {
    Polygon polygon{{{{place.min, uv.min},
                      {{place.max.x, place.min.y}, {uv.max.x, uv.min.y}},
                      {place.max, uv.max},
                      {{place.min.x, place.max.y}, {uv.min.x, uv.max.y}}}},
                    4};
    // The cuts are given in the space of the place, so they come before the move to world space;
    // the clip is in world space and comes after it.
    for (const HalfPlane& cut : cuts) polygon.Cut(cut);

    bool inside = true;
    for (int i = 0; i < polygon.count; ++i) {
        Vec2& position = polygon.corners[i].position;
        position = toWorld.Apply(position);
        inside &= clip_.Contains(position);
    }
    // A convex shape whose corners all lie inside the clip lies inside it entirely, which spares
    // most of the work for it.
    if (!inside) {
        polygon.Cut({clip_.min, {1, 0}});
        polygon.Cut({clip_.min, {0, 1}});
        polygon.Cut({clip_.max, {-1, 0}});
        polygon.Cut({clip_.max, {0, -1}});
    }
    if (polygon.count < 3) return;

    color = color * tint_;
    // Premultiplied like the pictures: pure red at half alpha is stored as 0.5, 0, 0, 0.5.
    const float alpha = Clamp01(color.a);
    const Color32 packed = Color32::From({color.r * alpha, color.g * alpha, color.b * alpha, alpha});
    const int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < polygon.count; ++i)
        vertices_.push_back({polygon.corners[i].position, packed, polygon.corners[i].uv});

    if (batches_.empty() || batches_.back().page != page)
        batches_.push_back({page, static_cast<int>(indices_.size()), 0});
    // A fan around the first corner, which suits a convex shape: 5 corners give 0 1 2, 0 2 3 and 0
    // 3 4, which is 3 * (5 - 2) = 9 indices.
    for (int i = 2; i < polygon.count; ++i) {
        for (const int corner : {0, i - 1, i}) indices_.push_back(first + corner);
    }
    batches_.back().indexCount += 3 * (polygon.count - 2);
}
