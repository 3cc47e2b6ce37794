#pragma once

#include <typeinfo>

#include "engine/scene/object.h"

class Graphic;
class Layout;

// What an object inherits from those above it when the screen is drawn or touched.
struct ViewState {
    Color tint;
    Rect clip;  // in world space
    int sortingOrder = 0;
    bool blocksRaycasts = true;
};

// What the visuals of one object make of it.
struct ViewVisit {
    ViewState state;
    const Layout* layout = nullptr;
};

// Base of the components that have a say in how their object, and all below it, is shown.
class Visual : public Component {
public:
    virtual void Affect(ViewVisit& /*visit*/) {}
    virtual Graphic* AsGraphic() { return nullptr; }

    Visual* AsVisual() final { return this; }
};

// Object::Get for a final class, cheap enough for every frame.
template <class T>
requires std::is_final_v<T> T* FindVisual(const Object& object) {
    for (Component* component : object.Components()) {
        if (component->AsVisual() && typeid(*component) == typeid(T)) return static_cast<T*>(component);
    }
    return nullptr;
}
