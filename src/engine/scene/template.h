#pragma once

#include <stdexcept>
#include <string>

#include "engine/scene/object.h"

// A named builder from which any number of objects can be made.
class Template {
public:
    Template() = default;
    Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    // Makes it loadable by name; its objects are named by the part after the last slash.
    static void Register(const std::string& name, Builder build);
    // Empty when nothing has that name.
    static Template Load(std::string_view name);
    // Forgets every one, for a test that stood for a build of its own. The app registers its own at each
    // start, as the build's code, so a new engine leaves them in place.
    static void DropAll();

    explicit operator bool() const { return build_ != nullptr; }
    const std::string& Name() const { return name_; }

    // The new object is the parent's last child, already created and enabled. Throws when empty.
    Object& Instantiate(Object& parent) const;

    // The same, giving the new object's own T.
    template <class T>
    T& Instantiate(Object& parent) const {
        T* component = Instantiate(parent).template Get<T>();
        if (!component) throw std::logic_error("the template " + name_ + " has no " + TypeName(typeid(T)));
        return *component;
    }

private:
    std::string name_;
    Builder build_;
};
