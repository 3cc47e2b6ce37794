#pragma once

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

class Object;

// An object's rectangle, anchored in its parent's. Anchors and pivot run from (0, 0), bottom left, to
// (1, 1). Local space has its origin at the pivot; world space is the screen, origin bottom left.
class Transform : public Referable {
public:
    explicit Transform(Object& object) : object_(object) {}

    Object& GetObject() const { return object_; }

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { Change(pivot_, pivot); }

    // The pivot's distance from the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position) { Change(anchoredPosition_, position); }
    // How much larger the rectangle is than the span of its anchors.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 size);

    // The distances of the bottom-left and the top-right corner from their anchors.
    Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    void SetOffsets(Vec2 min, Vec2 max);
    // Covers the parent.
    void Stretch();

    Vec2 Scale() const { return scale_; }
    void SetScale(Vec2 scale) { Change(scale_, scale); }
    void SetScale(float scale) { SetScale({scale, scale}); }
    float Rotation() const { return rotation_; }
    void SetRotation(float degrees) { Change(rotation_, degrees); }
    // Its own rotation and those of all above it.
    float WorldRotation() const;
    void SetWorldRotation(float degrees) { SetRotation(degrees - (WorldRotation() - rotation_)); }

    Vec2 Size() const { return Placed().size; }
    void SetSize(Vec2 size) { SetSizeDelta(sizeDelta_ + size - Size()); }
    Rect LocalRect() const;
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

    // The pivot in the parent's local space.
    Vec2 LocalPosition() const { return Placed().localPosition; }
    void SetLocalPosition(Vec2 position) {
        SetAnchoredPosition(anchoredPosition_ + position - LocalPosition());
    }
    // The pivot in world space.
    Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 position);

    const Affine& ToWorld() const { return Placed().toWorld; }
    Vec2 ToLocal(Vec2 worldPoint) const { return ToWorld().Inverse().Apply(worldPoint); }

private:
    friend class Object;

    struct Placement {
        Vec2 size;
        Vec2 localPosition;
        Affine toWorld;
    };

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
    const Placement& Placed() const {
        if (stale_) Place();
        return placement_;
    }
    void Place() const;
    void Invalidate();

    Object& object_;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    mutable bool stale_ = true;  // when set, it is set on all descendants too
    mutable Placement placement_;
};
