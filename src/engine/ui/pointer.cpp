/*
 * Turns input events into calls on component handlers, one touch at a time, with the whole gesture
 * kept in `touch`. Press raycasts and notes who is pressed, Move settles once who gets the drag,
 * and End empties the state and sends the closing calls. Receivers are collected when a press or
 * drag starts, so the same components hear of its end. CancelIfHidden runs around the events to
 * end what no longer has a live target.
 */
#include "engine/ui/pointer.h"

#include <algorithm>

#include "engine/platform/input.h"
#include "engine/platform/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/view.h"

namespace Pointer {
namespace {

// In world units: a tap may wobble this far.
constexpr float kDragThreshold = 20;

// The handlers on one object that have been given the start of a gesture, and so are owed its end.
template <class Handler>
class Receivers {
public:
    Receivers() = default;
    explicit Receivers(Object* object) : object_(object) {
        if (!object) return;
        for (Component* component : object->Components()) {
            if (component->IsLive() && dynamic_cast<Handler*>(component)) components_.emplace_back(component);
        }
    }

    // Of the nearest object, from this one upwards, that has any.
    static Receivers Nearest(Object* object) {
        // Objects whose handlers are all disabled are passed over, as only live ones are
        // collected.
        for (; object; object = object->Parent()) {
            if (Receivers found(object); found) return found;
        }
        return {};
    }

    explicit operator bool() const { return !components_.empty(); }
    Object* GetObject() const { return object_; }

    bool AnyLive() const {
        return std::ranges::any_of(components_, [](Component* each) { return each && each->IsLive(); });
    }
    // Dereferences the entries unchecked, so it suits only receivers just built, as in
    // ChooseDragged.
    template <class Test>
    bool Any(Test test) const {
        return std::ranges::any_of(components_,
                                   [&](Component* each) { return test(dynamic_cast<Handler&>(*each)); });
    }

    // From a copy, because a handler may end the gesture.
    void Send(void (Handler::*hook)(const PointerEvent&), PointerEvent event) const {
        for (Component* component : std::vector(components_)) {
            // Null once the component is destroyed, possibly by a handler earlier in this loop; a
            // merely disabled one still gets its call.
            if (!component) continue;
            try {
                (dynamic_cast<Handler*>(component)->*hook)(event);
            } catch (const std::exception& error) {
                Log::Exception(TypeName(typeid(*component)), error);
            }
        }
    }

private:
    Ref<Object> object_;
    std::vector<Ref<Component>> components_;
};

using Pressed = Receivers<PointerHandler>;
using Dragged = Receivers<DragHandler>;

struct Touch {
    PointerEvent event;
    Ref<Object> hit;  // null once it is settled who gets the drag
    Pressed pressed;
    Dragged dragged;
};

Touch touch;

// In a vertical list, a drag straight down from an item is claimed by the view; a sideways one is
// claimed by neither and falls back to the item, if that has a drag handler.
Dragged ChooseDragged(Object* hit, const PointerEvent& event) {
    for (Object* object = hit; object; object = object->Parent()) {
        Dragged handlers(object);
        if (handlers.Any([&](const DragHandler& each) { return each.ClaimsDrag(event); })) return handlers;
    }
    return Dragged::Nearest(hit);
}

void Press(Vec2 position) {
    // A gesture still open gets its end before `touch` is overwritten.
    Cancel();
    Object* hit = Raycast(position);
    touch = {{.position = position, .pressPosition = position}, hit, Pressed::Nearest(hit)};
    for (Object* object = hit; object; object = object->Parent())
        Dragged(object).Send(&DragHandler::OnPotentialDrag, touch.event);
    touch.pressed.Send(&PointerHandler::OnPointerDown, touch.event);
}

void Move(Vec2 position) {
    PointerEvent& event = touch.event;
    event.delta = position - std::exchange(event.position, position);
    // Measured straight from the press: moves of 12 and then 9 units the same way begin a drag
    // with a delta of 21, so what is dragged does not lag behind the finger.
    if (touch.hit && (position - event.pressPosition).Length() > kDragThreshold) {
        event.delta = position - event.pressPosition;
        // Clearing `hit` makes this a single decision. If nobody takes the drag, the press stays
        // and can still click.
        touch.dragged = ChooseDragged(std::exchange(touch.hit, nullptr), event);
        if (touch.dragged && touch.dragged.GetObject() != touch.pressed.GetObject())
            std::exchange(touch.pressed, {}).Send(&PointerHandler::OnPointerUp, event);
        touch.dragged.Send(&DragHandler::OnBeginDrag, event);
    }
    if (event.delta != Vec2{} && touch.dragged.AnyLive()) touch.dragged.Send(&DragHandler::OnDrag, event);
}

void End(bool cancelled) {
    // Emptied before any handler runs, so that a handler calling Cancel finds nothing left to end.
    Touch ended = std::exchange(touch, {});
    ended.event.delta = {};
    ended.event.cancelled = cancelled;
    // Decided before OnPointerUp, whose handlers may hide or move the target.
    const bool clicks = !cancelled && !ended.dragged && ended.pressed.AnyLive() &&
                        PressTarget(ended.event.position) == ended.pressed.GetObject();
    ended.pressed.Send(&PointerHandler::OnPointerUp, ended.event);
    if (clicks) ended.pressed.Send(&PointerHandler::OnPointerClick, ended.event);
    ended.dragged.Send(&DragHandler::OnEndDrag, ended.event);
}

void Wheel(Vec2 position, float notches) {
    for (Object* object = Raycast(position); object; object = object->Parent()) {
        if (auto* view = object->Get<ScrollView>(); view && view->IsLive()) return view->OnWheel(notches);
    }
}

void CancelIfHidden() {
    if (touch.dragged && !touch.dragged.AnyLive()) return Cancel();
    // Only the press ends here; `hit` remains, so the touch can still become a drag.
    if (touch.pressed && !touch.pressed.AnyLive()) {
        PointerEvent event = touch.event;
        event.cancelled = true;
        std::exchange(touch.pressed, {}).Send(&PointerHandler::OnPointerUp, event);
    }
}

}  // namespace

std::vector<Object*> RaycastAll(Vec2 position) {
    std::vector<Object*> hits;
    for (const auto& [graphic, state, sequence] : View::Collect()) {
        if (!graphic->raycastTarget || !state.blocksRaycasts || !state.clip.Contains(position)) continue;
        const Transform& transform = graphic->GetTransform();
        // Testing in local space keeps a rotated rectangle exact, where its world bounds would be
        // too large.
        if (!transform.WorldRect().IsEmpty() && transform.LocalRect().Contains(transform.ToLocal(position)))
            hits.push_back(&graphic->GetObject());
    }
    std::ranges::reverse(hits);
    return hits;
}

Object* Raycast(Vec2 position) {
    const auto hits = RaycastAll(position);
    return hits.empty() ? nullptr : hits.front();
}

Object* PressTarget(Vec2 position) {
    return Pressed::Nearest(Raycast(position)).GetObject();
}

void Dispatch() {
    using enum Input::Event::Kind;
    CancelIfHidden();
    for (const auto& [kind, position, notches] : Input::BeginFrame()) {
        if (kind == Press) Pointer::Press(position);
        // A release also moves, so the drag gets the last stretch before it ends.
        if (kind == Move || kind == Release) Pointer::Move(position);
        CancelIfHidden();
        if (kind == Release) End(false);
        if (kind == Wheel) Pointer::Wheel(position, notches);
    }
}

void Cancel() {
    End(true);
}

}  // namespace Pointer
