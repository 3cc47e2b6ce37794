#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/pointer.h"

// Moves its content inside a viewport by drag, inertia and wheel, with elastic ends, on unscaled time.
// Content smaller than the viewport rests where its pivot says.
class ScrollView : public Component, public DragHandler {
public:
    Transform* Content() const { return content_; }
    // Stops the movement; the new content stays where it was left.
    void SetContent(Transform* content);
    // Its own rectangle unless `viewport` is set.
    Transform& Viewport() const { return viewport ? *viewport : GetTransform(); }

    // From (0, 0), with the content's bottom left showing, to (1, 1); beyond while overstretched.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);

    // Of the content, in units a second.
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    void StopMovement();
    // Dragged, gliding or springing back.
    bool IsMoving() const;

    bool ClaimsDrag(const PointerEvent& event) const override;
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches);

    void OnLateUpdate() override;
    void OnDisable() override;

    static constexpr float kWheelStep = 180;

    Ref<Transform> viewport;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float verticalScrollbarSpacing = 0;
    // With the normalised position, at the end of a frame in which the content has moved.
    Signal<Vec2> onValueChanged;

private:
    // The anchored positions between which the content rests.
    Rect Range() const;
    Vec2 OnAxes(Vec2 vector) const { return {horizontal ? vector.x : 0, vertical ? vector.y : 0}; }
    void SetNormalized(float Vec2::*axis, float value);
    void Glide(float seconds);

    Ref<Transform> content_;
    Vec2 velocity_;
    Vec2 wheelLeft_;  // the way that the wheel has asked for and the content has yet to go
    bool dragging_ = false;
    Vec2 dragged_;  // where the content would be without its ends
    Vec2 lastPosition_;
};
