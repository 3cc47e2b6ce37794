/*
 * Scrolls by setting the content's anchored position, with Range giving the limits between which
 * it may rest. Drag events move the content directly while OnLateUpdate measures its speed; when
 * nothing is dragged, Glide applies wheel travel, inertia and the spring at the ends. The velocity
 * measured during a drag is what the glide starts from. Range and Glide need content to be set, so
 * their callers check first.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/routine/time.h"
#include "engine/ui/layout.h"

namespace {

// Per second: how fast a glide dies down, an end springs back and the wheel is followed.
constexpr float kFriction = 2.2f;
constexpr float kSpring = 16;
constexpr float kWheelRate = 18;
constexpr float kRestSpeed = 12;
// A drag is along the list within about 35 degrees: items are often pulled out at a slant.
constexpr float kAlongRatio = 1.4f;

constexpr float Vec2::*kAxes[] = {&Vec2::x, &Vec2::y};

Vec2 Clamp(Vec2 point, const Rect& range) {
    return {std::clamp(point.x, range.min.x, range.max.x), std::clamp(point.y, range.min.y, range.max.y)};
}

// How far the content follows a pull past its end.
float Resist(float pull, float viewSize) {
    // Starts at half the pull and approaches half the view: in a view of 400, a pull of 100 gives
    // 40.
    return viewSize > 0 ? pull / (2 + std::abs(pull) * 2 / viewSize) : 0;
}

// The pull that would bring it that far.
float PullFor(float stretch, float viewSize) {
    // The inverse of Resist: 40 in a view of 400 gives back 100. The floor of 0.1 keeps the
    // divisor positive as the stretch nears half the view.
    return viewSize > 0 ? 2 * stretch / std::max(1 - std::abs(stretch) * 2 / viewSize, 0.1f) : 0;
}

}  // namespace

void ScrollView::SetContent(Transform* content) {
    if (content == content_) return;
    content_ = content;
    dragging_ = false;
    StopMovement();
}

Rect ScrollView::Range() const {
    const Object* parent = content_->GetObject().Parent();
    const Affine toParent = parent->GetTransform().ToWorld().Inverse() * Viewport().ToWorld();
    const Rect view =
        parent == &Viewport().GetObject() ? Viewport().LocalRect() : toParent.Bounds(Viewport().LocalRect());
    const Rect own = content_->LocalRect();
    // Subtracting this offset turns positions in the parent's space into anchored ones. A view
    // from -200 to 200 and content from -500 to 500, at scale 1 and offset 0, give a range of -300
    // to 300.
    const Vec2 anchor = content_->LocalPosition() - content_->AnchoredPosition();
    // Where its far edge meets the view's, and where its near edge does.
    Rect range{view.max - own.max * content_->Scale() - anchor,
               view.min - own.min * content_->Scale() - anchor};
    for (const auto axis : kAxes) {
        // Content smaller than the view gives crossed limits. They collapse to one point, which
        // leaves no travel and keeps the bounds for std::clamp in order; with a vertical pivot of
        // 1, the content's top meets the view's top.
        if (range.min.*axis > range.max.*axis)
            range.min.*axis = range.max.*axis =
                                  Lerp(range.max.*axis, range.min.*axis, content_->Pivot().*axis);
    }
    return range;
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!content_) return {};
    const Rect range = Range();
    Vec2 normalized = content_->Pivot();
    for (const auto axis : kAxes) {
        // An axis without travel keeps the pivot. With a range of -300 to 300, position 300 gives
        // 0 and an overstretched 330 gives -0.05.
        if (const float travel = range.Size().*axis; travel > 0)
            normalized.*axis = (range.max.*axis - content_->AnchoredPosition().*axis) / travel;
    }
    return normalized;
}

void ScrollView::SetNormalized(float Vec2::*axis, float value) {
    if (!content_) return;
    // Its children may have come in this very frame.
    if (auto* layout = content_->GetObject().Get<Layout>(); layout && layout->Enabled()) layout->Refresh();
    const Rect range = Range();
    Vec2 position = content_->AnchoredPosition();
    position.*axis = Lerp(range.max.*axis, range.min.*axis, value);
    content_->SetAnchoredPosition(position);
    velocity_.*axis = wheelLeft_.*axis = 0;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetNormalized(&Vec2::x, position.x);
    SetNormalized(&Vec2::y, position.y);
}

void ScrollView::SetHorizontalNormalizedPosition(float x) {
    SetNormalized(&Vec2::x, x);
}

void ScrollView::SetVerticalNormalizedPosition(float y) {
    SetNormalized(&Vec2::y, y);
}

void ScrollView::StopMovement() {
    velocity_ = wheelLeft_ = {};
}

bool ScrollView::IsMoving() const {
    return dragging_ || velocity_ != Vec2{} || wheelLeft_ != Vec2{};
}

bool ScrollView::ClaimsDrag(const PointerEvent& event) const {
    if (!content_) return false;
    const Vec2 way = event.position - event.pressPosition;
    // With nothing to scroll, any drag is better spent on the item.
    const Vec2 travel = OnAxes(Range().Size());
    if (travel.x > 0 && travel.y > 0) return true;
    // At ratio 1.4, a way of (10, 30) scrolls a vertical list, while (25, 30) is too slanted,
    // since 30 is less than 35.
    return (travel.x > 0 && std::abs(way.x) > kAlongRatio * std::abs(way.y)) ||
           (travel.y > 0 && std::abs(way.y) > kAlongRatio * std::abs(way.x));
}

void ScrollView::OnPotentialDrag(const PointerEvent&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    if (!content_) return;
    dragging_ = true;
    lastPosition_ = content_->AnchoredPosition();
    // Works back from the present stretch to the pull behind it, so that content caught while
    // springing back does not jump.
    dragged_ = Clamp(lastPosition_, Range());
    for (const auto axis : kAxes)
        dragged_.*axis += PullFor(lastPosition_.*axis - dragged_.*axis, Viewport().Size().*axis);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_ || !content_) return;
    dragged_ += Viewport().ToWorld().Inverse().ApplyToVector(event.delta);
    Vec2 target = Clamp(dragged_, Range());
    for (const auto axis : kAxes)
        target.*axis += Resist(dragged_.*axis - target.*axis, Viewport().Size().*axis);
    const Vec2 position = content_->AnchoredPosition();
    // Masking the step, not the target, leaves a locked axis where it is.
    content_->SetAnchoredPosition(position + OnAxes(target - position));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    dragging_ = false;
    if (event.cancelled || !inertia) StopMovement();
}

void ScrollView::OnWheel(float notches) {
    if (!content_ || dragging_) return;
    const Vec2 position = content_->AnchoredPosition();
    const Vec2 step = (vertical ? Vec2{0, -1} : Vec2{1, 0}) * (notches * kWheelStep);
    velocity_ = {};
    // Clamps the destination, including travel still owed, so quick notches add up but stop at the
    // end.
    wheelLeft_ = OnAxes(Clamp(position + wheelLeft_ + step, Range()) - position);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!content_ || seconds <= 0) return;
    if (dragging_) {
        const Vec2 speed = (content_->AnchoredPosition() - lastPosition_) / seconds;
        // At 60 frames a second the velocity moves a third of the way to the latest speed, so
        // holding still before the release lets the fling die out.
        velocity_ = Lerp(velocity_, speed, Clamp01(20 * seconds));
    } else {
        Glide(seconds);
    }
    const Vec2 position = content_->AnchoredPosition();
    if (std::exchange(lastPosition_, position) != position) onValueChanged.Emit(NormalizedPosition());
}

void ScrollView::Glide(float seconds) {
    // The last unit is covered at once, so wheelLeft_ reaches zero and IsMoving can turn false.
    const Vec2 wheeled =
        wheelLeft_.Length() < 1 ? wheelLeft_ : wheelLeft_ * (1 - std::exp(-kWheelRate * seconds));
    wheelLeft_ -= wheeled;
    Vec2 position = content_->AnchoredPosition() + wheeled;
    const Vec2 beyond = OnAxes(position - Clamp(position, Range()));
    velocity_ = OnAxes(velocity_);

    for (const auto axis : kAxes) {
        float& speed = velocity_.*axis;
        if (const float stretch = beyond.*axis; stretch != 0) {
            // A critically damped spring, solved exactly so that a long frame cannot upset it.
            const float drift = speed + kSpring * stretch;
            const float decay = std::exp(-kSpring * seconds);
            float left = (stretch + drift * seconds) * decay;
            speed = (speed - kSpring * drift * seconds) * decay;
            // Both must be small, because the speed can pass through zero while the content is
            // still far out.
            if (std::abs(left) < 0.5f && std::abs(speed) < kRestSpeed) left = speed = 0;
            position.*axis += left - stretch;
        } else {
            speed *= std::exp(-kFriction * seconds);
            if (!inertia || std::abs(speed) < kRestSpeed) speed = 0;
            // A glide that crosses the end is caught by the spring in the next frame, at the speed
            // it has.
            position.*axis += speed * seconds;
        }
    }
    content_->SetAnchoredPosition(position);
}

void ScrollView::OnDisable() {
    dragging_ = false;
    StopMovement();
}
