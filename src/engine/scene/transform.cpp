/*
 * Derives a rectangle's size, position and world matrix from its anchors on demand. Setters only
 * mark the placement stale, here and below; the next read computes it from the parent's, which is
 * placed first if it is stale too.
 */
#include "engine/scene/transform.h"

#include "engine/scene/object.h"

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    Change(anchorMin_, min);
    Change(anchorMax_, max);
}

void Transform::SetSizeDelta(Vec2 size) {
    // Compared before Change overwrites the old size.
    if (size != sizeDelta_ && object_.parent_) ++object_.parent_->childrenVersion_;
    Change(sizeDelta_, size);
}

void Transform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Needs the size delta set just above: offsets (10, 10) and (30, 50) with a centred pivot give
    // a size delta of (20, 40) and a position of (20, 30).
    SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

void Transform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({}, {});
}

float Transform::WorldRotation() const {
    const Object* parent = object_.Parent();
    return rotation_ + (parent ? parent->GetTransform().WorldRotation() : 0);
}

Rect Transform::LocalRect() const {
    const Vec2 size = Size();
    const Vec2 min = -size * pivot_;
    return {min, min + size};
}

void Transform::SetPosition(Vec2 position) {
    const Object* parent = object_.Parent();
    SetLocalPosition(parent ? parent->GetTransform().ToLocal(position) : position);
}

void Transform::Place() const {
    const Object* parent = object_.Parent();
    const Rect frame = parent ? parent->GetTransform().LocalRect() : Rect{};
    const Vec2 span = anchorMax_ - anchorMin_;
    placement_.size = frame.Size() * span + sizeDelta_;
    placement_.localPosition = frame.min + frame.Size() * (anchorMin_ + span * pivot_) + anchoredPosition_;
    const Affine local = Affine::From(placement_.localPosition, rotation_, scale_);
    placement_.toWorld = parent ? parent->GetTransform().ToWorld() * local : local;
    // Reading the parent above has placed it, so a placed transform has no stale ancestor.
    stale_ = false;
}

void Transform::Invalidate() {
    // Descendants are stale already, so repeated changes between two reads cost one walk.
    if (stale_) return;
    stale_ = true;
    for (Object* child : object_.Children()) child->GetTransform().Invalidate();
}
