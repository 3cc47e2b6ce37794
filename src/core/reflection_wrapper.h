#pragma once

#include <typeindex>

#include "engine/assets/reflect.h"

// Questions about a type. Fields and members are those that it lists for reflection.
namespace Vantrel::ReflectionWrapper {

struct FieldInfo {
    std::string_view name;
    std::type_index type;
};

template <class T>
std::vector<FieldInfo> GetFields() {
    std::vector<FieldInfo> fields;
    if constexpr (ReflectedRecord<T>) {
        const T sample{};
        ForEachMember(sample, [&](std::string_view name, const auto& field) {
            fields.push_back({name, typeid(field)});
        });
    }
    return fields;
}

template <class T>
std::optional<FieldInfo> GetField(std::string_view name) {
    for (const FieldInfo& field : GetFields<T>()) {
        if (field.name == name) return field;
    }
    return std::nullopt;
}

// A record's fields or an enum's values.
template <class T>
std::vector<std::string_view> GetMembers() {
    std::vector<std::string_view> members;
    if constexpr (ReflectedRecord<T> || ReflectedEnum<T>) {
        for (const ListedName& listed : NamesOf<T>()) members.push_back(listed.name);
    }
    return members;
}

// A type that is handed round by reference, never copied.
template <class T>
constexpr bool IsClass() {
    return std::is_class_v<T> && !std::is_copy_constructible_v<T>;
}

template <class T>
constexpr bool IsValueType() {
    return !IsClass<T>();
}

template <class T>
constexpr bool IsEnum() {
    return std::is_enum_v<T>;
}

template <class Current, class ToCompare>
constexpr bool IsAssignableFrom() {
    return std::is_convertible_v<ToCompare*, Current*>;
}

// The first direct base; null when there is none.
const std::type_info* GetBaseType(const std::type_info& type);

}  // namespace Vantrel::ReflectionWrapper
