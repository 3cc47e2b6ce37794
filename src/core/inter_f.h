#pragma once

#include "engine/assets/reflect.h"
#include "engine/platform/log.h"
#include "engine/scene/component.h"

// Holds a component and hands it out as a T, which may be an interface.
template <class T>
class InterF {
public:
    // Null, after an error line, unless the component is a T.
    T* Interface() const { return Cast(component); }

    ::Component* Component() const { return component; }
    // Null clears it; a component that is no T is logged and refused.
    void SetComponent(Ref<::Component> value) {
        if (!value || Cast(value)) component = value;
    }

    Ref<::Component> component;

private:
    static T* Cast(::Component* candidate) {
        T* cast = dynamic_cast<T*>(candidate);
        if (!cast) Log::Error("Component is not {}", TypeName(typeid(T)));
        return cast;
    }
};
