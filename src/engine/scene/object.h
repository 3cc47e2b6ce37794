#pragma once

#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

class Object;

// Adds components and children to the object it is given. None of their hooks runs before it returns.
using Builder = std::function<void(Object&)>;

// A node of a scene. It owns its components and children; later children draw above earlier ones.
class Object : public Referable {
public:
    // A scene's root, which is inactive until Scenes wakes it. Everything else comes from AddChild.
    explicit Object(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return active_; }
    void SetActive(bool active);

    // At the end of the frame, with everything below it.
    void Destroy();
    bool IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }

    Object* Parent() const { return parent_; }
    // Do not add, move or reorder children while walking this.
    auto Children() const { return children_ | std::views::transform(&Unwrap<Object>); }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Object& Child(int index) const { return *children_.at(index); }
    // Changes whenever a child comes, goes, moves in the order, is resized or is switched on or off.
    std::uint32_t ChildrenVersion() const { return childrenVersion_; }
    // The first object of that name below this one, active or not.
    Object* Find(std::string_view name) const;
    bool IsWithin(const Object& ancestor) const;

    Object& AddChild(std::string name);
    // Runs the builder on a new child, then creates and enables its components in the order they were added.
    Object& AddChild(std::string name, const Builder& build);

    enum class Keep { LocalPlace, WorldPlace };
    // Becomes the parent's last child.
    void SetParent(Object& parent, Keep keep = Keep::WorldPlace);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(parent_->ChildCount() - 1); }

    // Outside a builder, on an active object, the component is created and enabled inside this call.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        constexpr bool kIdle = requires {
            { &T::OnUpdate } -> std::same_as<void (Component::*)()>;
            { &T::OnLateUpdate } -> std::same_as<void (Component::*)()>;
        };
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), !kIdle);
        return added;
    }

    auto Components() const { return components_ | std::views::transform(&Unwrap<Component>); }

    // The first component that is a T, which may be an interface; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    // These search this object too, and inactive objects as well as active ones.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
        return found;
    }

private:
    friend class Lifecycle;
    friend class Transform;

    template <class T>
    static T* Unwrap(const std::unique_ptr<T>& owner) {
        return owner.get();
    }

    void Attach(std::unique_ptr<Component> component, bool updates);
    std::unique_ptr<Object> Detach();

    std::string name_;
    Transform transform_{*this};
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
    std::uint32_t childrenVersion_ = 0;
    bool activeSelf_ = true;
    bool active_ = false;
    bool dormant_ = true;  // being built or torn down
    bool doomed_ = false;
};
