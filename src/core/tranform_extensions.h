#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"

// Searches below a transform. They go depth first, include inactive objects and ignore the case of A to Z.
namespace Orvex::ExtensionMethods::TranformExtensions {

// Null when there is none.
Transform* FindDeepChild(const Transform& aParent, std::string_view aName);
inline Transform* FindDeepChildLower(const Transform& aParent, std::string_view aName) {
    return FindDeepChild(aParent, aName);
}
Transform* FindDeepChildWithStartName(const Transform& aParent, std::string_view startName);

// Does not look inside a match.
std::vector<Object*> FindDeepChildsWithStartName(const Transform& aParent, std::string_view startName);
// The first match and its siblings, as far as their names start so in exactly that case.
std::vector<Object*> FindChildsSameDeep(const Transform& trans, std::string_view startName,
                                        bool includeInactive);

int GetChildCount(const Transform& trans, bool includeInactive);

// Of the direct children only.
template <class T>
std::vector<T*> GetComponentsInChildrenFD(const Transform& trans) {
    std::vector<T*> components;
    for (const Object* child : trans.GetObject().Children()) {
        if (T* component = child->Get<T>()) components.push_back(component);
    }
    return components;
}

}  // namespace Orvex::ExtensionMethods::TranformExtensions
