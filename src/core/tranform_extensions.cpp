#include "core/tranform_extensions.h"

#include <algorithm>

namespace Orvex::ExtensionMethods::TranformExtensions {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

template <class Test>
void Collect(const Object& parent, const Test& matches, std::vector<Object*>& found) {
    for (Object* child : parent.Children()) {
        if (matches(child->Name())) {
            found.push_back(child);
        } else {
            Collect(*child, matches, found);
        }
    }
}

// The one that Collect would list first.
template <class Test>
Transform* First(const Object& parent, const Test& matches) {
    for (Object* child : parent.Children()) {
        if (matches(child->Name())) return &child->GetTransform();
        if (Transform* found = First(*child, matches)) return found;
    }
    return nullptr;
}

auto StartsWith(std::string_view startName) {
    return [startName](std::string_view name) {
        return SameIgnoringCase(name.substr(0, startName.size()), startName);
    };
}

}  // namespace

Transform* FindDeepChild(const Transform& aParent, std::string_view aName) {
    return First(aParent.GetObject(), [&](std::string_view name) { return SameIgnoringCase(name, aName); });
}

Transform* FindDeepChildWithStartName(const Transform& aParent, std::string_view startName) {
    return First(aParent.GetObject(), StartsWith(startName));
}

std::vector<Object*> FindDeepChildsWithStartName(const Transform& aParent, std::string_view startName) {
    std::vector<Object*> found;
    Collect(aParent.GetObject(), StartsWith(startName), found);
    return found;
}

std::vector<Object*> FindChildsSameDeep(const Transform& trans, std::string_view startName,
                                        bool includeInactive) {
    std::vector<Object*> level;
    const Transform* first = FindDeepChildWithStartName(trans, startName);
    if (!first) return level;
    for (Object* sibling : first->GetObject().Parent()->Children()) {
        if ((includeInactive || sibling->ActiveSelf()) && sibling->Name().starts_with(startName))
            level.push_back(sibling);
    }
    return level;
}

int GetChildCount(const Transform& trans, bool includeInactive) {
    const auto counts = [&](const Object* child) { return includeInactive || child->ActiveSelf(); };
    return static_cast<int>(std::ranges::count_if(trans.GetObject().Children(), counts));
}

}  // namespace Orvex::ExtensionMethods::TranformExtensions
