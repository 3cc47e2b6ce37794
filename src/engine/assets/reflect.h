#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

// A record lists its members once, after declaring them; JSON, copying and the type queries use that list.
//     struct Price { int id = 0; float amount = 0; REFLECT(id, amount) };
#define REFLECT(...)                                         \
    static constexpr const char* kMemberList = #__VA_ARGS__; \
    template <class Visitor>                                 \
    void VisitMembers(Visitor&& visitor) {                   \
        visitor(__VA_ARGS__);                                \
    }

// Declares an enum class whose values have names. A value may be given a number: REFLECT_ENUM(Bit, A = 1, B =
// 4);
#define REFLECT_ENUM(Name, ...)                  \
    enum class Name;                             \
    constexpr const char* EnumeratorList(Name) { \
        return #__VA_ARGS__;                     \
    }                                            \
    enum class Name { __VA_ARGS__ }

// The same inside a class.
#define REFLECT_NESTED_ENUM(Name, ...)                  \
    enum class Name;                                    \
    friend constexpr const char* EnumeratorList(Name) { \
        return #__VA_ARGS__;                            \
    }                                                   \
    enum class Name { __VA_ARGS__ }

template <class T>
concept ReflectedRecord = requires {
    T::kMemberList;
};

template <class T>
concept ReflectedEnum = std::is_enum_v<T> && requires(T value) {
    EnumeratorList(value);
};

// One name of a reflected list, with its number: its position, unless the list gives one.
struct ListedName {
    std::string_view name;
    int number;
};

std::vector<ListedName> SplitNameList(std::string_view list);

// Without its namespaces.
std::string TypeName(const std::type_info& type);

template <class T>
requires ReflectedRecord<T> || ReflectedEnum<T>
const std::vector<ListedName>& NamesOf() {
    static const auto names = [] {
        if constexpr (ReflectedEnum<T>) {
            return SplitNameList(EnumeratorList(T{}));
        } else {
            return SplitNameList(T::kMemberList);
        }
    }();
    return names;
}

// Calls visit(name, member) for each listed member in order. The members are const if the record is.
template <class T, class Visit>
requires ReflectedRecord<std::remove_const_t<T>>
void ForEachMember(T& record, Visit&& visit) {
    using Record = std::remove_const_t<T>;
    const ListedName* listed = NamesOf<Record>().data();
    const_cast<Record&>(record).VisitMembers([&]<class... Members>(Members&... members) {
        (visit(listed++->name,
               static_cast<std::conditional_t<std::is_const_v<T>, const Members, Members>&>(members)),
         ...);
    });
}

// A number that has no name gives its digits.
template <ReflectedEnum E>
std::string EnumName(E value) {
    for (const auto& [name, number] : NamesOf<E>()) {
        if (number == static_cast<int>(value)) return std::string(name);
    }
    return std::to_string(static_cast<int>(value));
}

template <ReflectedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    for (const auto& [name, number] : NamesOf<E>()) {
        if (name == text) return static_cast<E>(number);
    }
    return std::nullopt;
}

template <ReflectedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const ListedName& listed : NamesOf<E>()) values.push_back(static_cast<E>(listed.number));
    return values;
}
