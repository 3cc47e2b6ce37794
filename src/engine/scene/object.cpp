/*
 * Edits the object tree and keeps its rules. Changes to a child list bump the parent's
 * childrenVersion_, and changes that can affect activity end in a Lifecycle call that runs the
 * hooks now due. Destroy only queues the object.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/lifecycle.h"

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (parent_) ++parent_->childrenVersion_;
    Lifecycle::Sync(*this);
}

void Object::Destroy() {
    Lifecycle::Doom(*this);
}

Object* Object::Find(std::string_view name) const {
    // Depth first: a child's whole subtree is searched before its next sibling.
    for (Object* child : Children()) {
        if (child->name_ == name) return child;
        if (Object* found = child->Find(name)) return found;
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object& Object::AddChild(std::string name) {
    return AddChild(std::move(name), nullptr);
}

Object& Object::AddChild(std::string name, const Builder& build) {
    Object& child = *children_.emplace_back(std::make_unique<Object>(std::move(name)));
    // Set before Build, which reads the parent's active flag and dooms a failed child only if it
    // has a parent.
    child.parent_ = this;
    ++childrenVersion_;
    Lifecycle::Build(child, build);
    return child;
}

void Object::SetParent(Object& parent, Keep keep) {
    if (parent.IsWithin(*this)) throw std::logic_error(name_ + " cannot become its own descendant");
    // Read before the move, while the transform still hangs from the old parent.
    const Affine toWorld = transform_.ToWorld();
    const Vec2 size = transform_.Size();

    // Detach works through the old parent_, so parent_ may change only afterwards.
    parent.children_.push_back(Detach());
    parent_ = &parent;
    ++parent.childrenVersion_;
    transform_.Invalidate();

    if (keep == Keep::WorldPlace) {
        const Affine local = parent.transform_.ToWorld().Inverse() * toWorld;
        // Lengths carry no sign, so mirroring is taken from the old scale. An x axis of (-2, 0)
        // with flip -1 gives scale -2 and rotation 0, not 180.
        const Vec2 flip{std::copysign(1.f, transform_.Scale().x), std::copysign(1.f, transform_.Scale().y)};
        transform_.SetScale(Vec2{local.xAxis.Length(), local.yAxis.Length()} * flip);
        transform_.SetRotation(std::atan2(local.xAxis.y * flip.x, local.xAxis.x * flip.x) / kDegToRad);
        transform_.SetSize(size);
        transform_.SetLocalPosition(local.origin);
    }
    Lifecycle::Sync(*this);
}

int Object::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    // Needs a parent, so it must not be called on a root.
    return static_cast<int>(std::ranges::find(siblings, this, Unwrap<Object>) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto self = Detach();
    auto& siblings = parent_->children_;
    // The count no longer includes this object: of A B C D, moving A to 99 clamps to 3 and gives B
    // C D A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

void Object::Attach(std::unique_ptr<Component> component, bool updates) {
    // One counter for all objects, so serials order components across the whole tree.
    static std::uint64_t attached = 0;
    component->object_ = this;
    component->serial_ = ++attached;
    component->updates_ = updates;
    Lifecycle::Sync(*components_.emplace_back(std::move(component)));
}

// Leaves parent_ set; the caller reinserts, moves or drops the object.
std::unique_ptr<Object> Object::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    auto self = std::move(*place);
    parent_->children_.erase(place);
    ++parent_->childrenVersion_;
    return self;
}
