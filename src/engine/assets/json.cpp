#include "engine/assets/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include <nlohmann/json.hpp>

namespace {

using Document = nlohmann::ordered_json;

// Values nest by recursion, so outside data must not choose the depth.
constexpr int kMaxDepth = 64;

// The double that prints as the float does: 0.1, not 0.10000000149.
double Widen(float value) {
    char text[32];
    double widened = value;
    std::from_chars(text, std::to_chars(text, text + sizeof text, value).ptr, widened);
    return widened;
}

// Builds a Json from the parser's events.
class Reader {
public:
    Json result;

    bool null() { return Add({}); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(std::int64_t value) { return Add(value); }
    bool number_unsigned(std::uint64_t value) {
        return value <= INT64_MAX ? Add(static_cast<std::int64_t>(value)) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(Document::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool key(std::string& name) {
        open_.back().members.emplace_back(std::move(name), Json());
        return true;
    }
    bool end_object() { return Close(std::move(open_.back().members)); }
    bool end_array() { return Close(std::move(open_.back().elements)); }
    bool parse_error(std::size_t, const std::string&, const std::exception& error) {
        const std::string_view message = error.what();
        throw JsonError(
            std::string(message.substr(message.find(' ') + 1)));  // without the library's error id
    }

private:
    struct Container {
        bool isObject;
        Json::Members members;
        Json::Array elements;
    };

    bool Open(bool isObject) {
        if (open_.size() == kMaxDepth) throw JsonError("nested too deeply");
        open_.push_back({isObject});
        return true;
    }
    bool Close(Json value) {
        open_.pop_back();
        return Add(std::move(value));
    }
    bool Add(Json value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (open_.back().isObject) {
            open_.back().members.back().second = std::move(value);
        } else {
            open_.back().elements.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open_;
};

// Whether a name comes twice. A few members are searched one by one, which allocates nothing.
bool NamesRepeat(const Json::Members& members) {
    constexpr std::size_t kFew = 16;
    if (members.size() <= kFew) {
        for (auto member = members.begin(); member != members.end(); ++member) {
            if (std::any_of(members.begin(), member,
                            [&](const auto& before) { return before.first == member->first; }))
                return true;
        }
        return false;
    }
    std::unordered_set<std::string_view> names;
    names.reserve(members.size());
    return !std::ranges::all_of(members,
                                [&](const auto& member) { return names.insert(member.first).second; });
}

// A name given twice, as only a text should, keeps its first place and takes its last value.
void MergeRepeats(Json::Members& members) {
    if (!NamesRepeat(members)) return;
    Json::Members merged;
    std::unordered_map<std::string_view, std::size_t> places;
    for (auto& [name, member] : members) {
        const auto [place, isNew] = places.try_emplace(name, merged.size());
        if (isNew) {
            merged.emplace_back(name, std::move(member));
        } else {
            merged[place->second].second = std::move(member);
        }
    }
    members = std::move(merged);
}

// The library's escapes, its replacement of broken UTF-8 and its shortest form of a double.
void AppendByLibrary(std::string& text, const Document& value) {
    text += value.dump(-1, ' ', false, Document::error_handler_t::replace);
}

void AppendString(std::string& text, const std::string& value) {
    if (!std::ranges::all_of(value, [](char c) { return c >= ' ' && c < 0x7f && c != '"' && c != '\\'; }))
        return AppendByLibrary(text, value);
    text += '"';
    text += value;
    text += '"';
}

// Straight into the text, as the library would write it: building the library's document first copied every
// member, and an object of many members took milliseconds.
void Append(std::string& text, const Json& json) {
    if (json.IsNull()) {
        text += "null";
    } else if (json.IsBool()) {
        text += json.AsBool() ? "true" : "false";
    } else if (json.IsInteger()) {
        char digits[24];
        text.append(digits, std::to_chars(digits, digits + sizeof digits, json.AsInteger()).ptr);
    } else if (json.IsNumber()) {
        AppendByLibrary(text, json.AsDouble());
    } else if (json.IsString()) {
        AppendString(text, json.AsString());
    } else if (json.IsArray()) {
        text += '[';
        for (const Json& element : json.AsArray()) {
            if (&element != json.AsArray().data()) text += ',';
            Append(text, element);
        }
        text += ']';
    } else {
        text += '{';
        for (const auto& [name, member] : json.AsMembers()) {
            if (&name != &json.AsMembers().front().first) text += ',';
            AppendString(text, name);
            text += ':';
            Append(text, member);
        }
        text += '}';
    }
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(int value) : value_(std::int64_t{value}) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(float value) : value_(Widen(value)) {}
Json::Json(double value) : value_(value) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(Array value) : value_(std::move(value)) {}
Json::Json(Members value) : value_(std::move(value)) {
    MergeRepeats(std::get<Members>(value_));
}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(Json other) noexcept {
    value_ = std::move(other.value_);
    return *this;
}

Json Json::Parse(std::string_view text) {
    Reader reader;
    Document::sax_parse(text, &reader);
    return std::move(reader.result);
}

std::string Json::Dump() const {
    std::string text;
    Append(text, *this);
    return text;
}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(value_);
}

bool Json::IsBool() const {
    return std::holds_alternative<bool>(value_);
}

bool Json::IsInteger() const {
    return std::holds_alternative<std::int64_t>(value_);
}

bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(value_);
}

bool Json::IsString() const {
    return std::holds_alternative<std::string>(value_);
}

bool Json::IsArray() const {
    return std::holds_alternative<Array>(value_);
}

bool Json::IsObject() const {
    return std::holds_alternative<Members>(value_);
}

template <class T>
const T& Json::Expect(const char* kind) const {
    const T* value = std::get_if<T>(&value_);
    if (!value) throw JsonError(std::string("expected ") + kind);
    return *value;
}

bool Json::AsBool() const {
    return Expect<bool>("true or false");
}

std::int64_t Json::AsInteger(std::int64_t min, std::int64_t max) const {
    if (!IsInteger()) {
        const double number = AsDouble();
        if (number != std::trunc(number) || std::abs(number) >= 0x1p63)
            throw JsonError("expected a whole number");
        return Json(static_cast<std::int64_t>(number)).AsInteger(min, max);
    }
    const auto number = std::get<std::int64_t>(value_);
    if (number < min || number > max) throw JsonError("number out of range");
    return number;
}

double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(std::get<std::int64_t>(value_)) : Expect<double>("a number");
}

float Json::AsFloat() const {
    const auto number = static_cast<float>(AsDouble());
    if (std::isinf(number)) throw JsonError("number out of range");
    return number;
}

const std::string& Json::AsString() const {
    return Expect<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>("an array");
}

const Json::Members& Json::AsMembers() const {
    return Expect<Members>("an object");
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    for (const auto& member : AsMembers()) {
        if (member.first == name) return &member.second;
    }
    return nullptr;
}

const Json& Json::At(std::string_view name) const {
    const Json* member = Find(name);
    if (!member) FailAt(name, "missing");
    return *member;
}

Json& Json::operator[](std::string_view name) {
    if (IsNull()) value_ = Members();
    if (const Json* member = Find(name)) return const_cast<Json&>(*member);
    return const_cast<Members&>(AsMembers()).emplace_back(name, Json()).second;
}

bool Json::operator==(const Json& other) const {
    return value_ == other.value_;
}

void Json::FailAt(std::string_view name, const char* reason) {
    throw JsonError(std::string(name) + ": " + reason);
}
