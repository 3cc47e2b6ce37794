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

Transform* First(const std::vector<Object*>& found) {
    return found.empty() ? nullptr : &found.front()->GetTransform();
}

}  // namespace

Transform* FindDeepChild(const Transform& aParent, std::string_view aName) {
    std::vector<Object*> found;
    Collect(
        aParent.GetObject(), [&](std::string_view name) { return SameIgnoringCase(name, aName); }, found);
    return First(found);
}

Transform* FindDeepChildWithStartName(const Transform& aParent, std::string_view startName) {
    return First(FindDeepChildsWithStartName(aParent, startName));
}

std::vector<Object*> FindDeepChildsWithStartName(const Transform& aParent, std::string_view startName) {
    const auto starts = [&](std::string_view name) {
        return SameIgnoringCase(name.substr(0, startName.size()), startName);
    };
    std::vector<Object*> found;
    Collect(aParent.GetObject(), starts, found);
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
