#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/assets/reflect.h"

// Text that is no JSON, or a value of another shape than the one asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A JSON value whose objects keep their members in order.
//
// From, Read and As convert bools, numbers, texts, vectors, optionals, enums (written by number, read by
// number or name), reflected records, and classes with their own `Json ToJson() const` and
// `void FromJson(const Json&)`. Reading a record leaves alone the members that the JSON lacks or has as null.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(const char* value);
    Json(Array value);
    // A name given twice keeps its first place and its last value, as a text's does.
    Json(Members value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Parse(std::string_view text);
    // Compact.
    std::string Dump() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    // Any number that is whole and within the limits.
    std::int64_t AsInteger(std::int64_t min = INT64_MIN, std::int64_t max = INT64_MAX) const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Members& AsMembers() const;

    // Null when this is no object or lacks the member.
    const Json* Find(std::string_view name) const;
    const Json& At(std::string_view name) const;
    // Adds the member if need be; a null becomes an object.
    Json& operator[](std::string_view name);

    bool operator==(const Json& other) const;

    template <class T>
    static Json From(const T& value);
    template <class T>
    void Read(T& value) const;
    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

private:
    template <class T>
    const T& Expect(const char* kind) const;
    template <class T>
    void ReadMember(std::string_view name, T& member) const;
    [[noreturn]] static void FailAt(std::string_view name, const char* reason);

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value_;
};

template <class T>
Json Json::From(const T& value) {
    if constexpr (requires { value.ToJson(); }) {
        return value.ToJson();
    } else if constexpr (ReflectedRecord<T>) {
        Json record = Members();
        ForEachMember(value, [&](std::string_view name, const auto& member) { record[name] = From(member); });
        return record;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (requires { value.has_value(); }) {
        return value ? From(*value) : Json();
    } else if constexpr (std::convertible_to<T, Json>) {
        return value;
    } else {
        Array elements;
        for (const auto& element : value) elements.push_back(From(element));
        return elements;
    }
}

template <class T>
void Json::Read(T& value) const {
    if constexpr (requires { value.FromJson(*this); }) {
        value.FromJson(*this);
    } else if constexpr (ReflectedRecord<T>) {
        AsMembers();
        ForEachMember(value, [this](std::string_view name, auto& member) { ReadMember(name, member); });
    } else if constexpr (ReflectedEnum<T>) {
        const auto named = IsString() ? ParseEnum<T>(AsString()) : static_cast<T>(As<int>());
        if (!named) FailAt(AsString(), "no such name");
        value = *named;
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(As<int>());
    } else if constexpr (std::same_as<T, Json>) {
        value = *this;
    } else if constexpr (std::same_as<T, bool>) {
        value = AsBool();
    } else if constexpr (std::same_as<T, int>) {
        value = static_cast<int>(AsInteger(INT32_MIN, INT32_MAX));
    } else if constexpr (std::same_as<T, std::int64_t>) {
        value = AsInteger();
    } else if constexpr (std::same_as<T, float>) {
        value = AsFloat();
    } else if constexpr (std::same_as<T, double>) {
        value = AsDouble();
    } else if constexpr (std::same_as<T, std::string>) {
        value = AsString();
    } else if constexpr (requires { value.has_value(); }) {
        value = IsNull() ? T() : T(As<typename T::value_type>());
    } else {
        T elements;
        for (const Json& element : AsArray()) elements.push_back(element.As<typename T::value_type>());
        value = std::move(elements);
    }
}

template <class T>
void Json::ReadMember(std::string_view name, T& member) const {
    const Json* found = Find(name);
    if (!found || found->IsNull()) return;
    try {
        found->Read(member);
    } catch (const JsonError& error) {
        FailAt(name, error.what());
    }
}
