#pragma once

#include <span>
#include <vector>

#include "engine/render/sprite.h"

struct AtlasSlot;

// Keeps the side of a line that its normal points to.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;
};

// One frame's triangles in world space, batched by atlas page. Building it touches no pixels.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Color32 color;  // premultiplied
        Vec2 uv;
    };
    // One draw call.
    struct Batch {
        int page;
        int firstIndex;
        int indexCount;
    };

    // Starts a frame.
    void Clear();
    // Whatever is added from here on is multiplied by the tint and cut to the clip, in world space.
    void SetTintAndClip(Color tint, const Rect& clip);
    float TintAlpha() const { return tint_.a; }
    // Lets a costly graphic skip its work when that box in world space is off screen or masked away.
    bool CanShow(const Rect& worldBounds) const { return clip_.Overlaps(worldBounds); }

    // At its natural size, with its centre at the map's origin.
    void AddSprite(const Sprite& sprite, const Affine& toWorld, Color color);
    // The part `source` of the sprite, measured from its bottom left, stretched over `place`. Cuts are in
    // the same space as `place`; there may be two. `zoom` is the scale for which its sharpness is chosen.
    void AddSpritePart(const Sprite& sprite, const Rect& source, float zoom, const Affine& toWorld,
                       const Rect& place, Color color, std::span<const HalfPlane> cuts = {});
    void AddRect(const Affine& toWorld, const Rect& place, Color color, std::span<const HalfPlane> cuts = {});
    // A whole slot that the caller has reserved this frame.
    void AddSlot(const AtlasSlot& slot, const Affine& toWorld, const Rect& place, Color color);

    // Real pixels to a unit of that space.
    static float PixelsPerUnit(const Affine& toWorld);

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    const std::vector<Batch>& Batches() const { return batches_; }

private:
    void AddQuad(int page, const Rect& uv, const Affine& toWorld, const Rect& place, Color color,
                 std::span<const HalfPlane> cuts);

    Color tint_;
    Rect clip_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
};
