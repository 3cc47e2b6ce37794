#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "analytics/tracking_types.h"
#include "services/analytics_service.h"

// The value of an event's parameter. Numbers travel as numbers, an enum value as its name, a bool as "True"
// or "False", and a missing value as "none".
class TrackingValue {
public:
    TrackingValue(std::nullptr_t = nullptr) {}
    TrackingValue(std::string text) : value_(std::move(text)) {}
    TrackingValue(const char* text) : TrackingValue(std::string(text)) {}
    TrackingValue(bool flag) : TrackingValue(flag ? "True" : "False") {}
    TrackingValue(std::int16_t number) : TrackingValue(std::to_string(number)) {}
    TrackingValue(int number) : value_(std::int64_t{number}) {}
    TrackingValue(std::int64_t number) : value_(number) {}
    TrackingValue(float number) : value_(number) {}
    TrackingValue(double number) : value_(number) {}
    TrackingValue(ReflectedEnum auto value) : TrackingValue(EnumName(value)) {}
    template <class T>
    TrackingValue(const std::optional<T>& value) : TrackingValue(value ? TrackingValue(*value) : nullptr) {}

    // Empty for a missing value.
    std::string Text() const;
    AnalyticsParameter GetParameter(std::string name) const;

private:
    std::variant<std::monostate, std::string, std::int64_t, float, double> value_;
};

struct TrackingPair {
    TrackingPair(std::string key, TrackingValue value) : key(std::move(key)), value(std::move(value)) {}
    TrackingPair(VantrelSDK::Runtime::Analytics::TrackingParam key, TrackingValue value)
        : TrackingPair(EnumName(key), std::move(value)) {}

    std::string key;
    TrackingValue value;
};

// Parameters as a plain list, in which a key may repeat.
using TrackingList = std::span<const TrackingPair>;

// Parameters as a dictionary, in the order added: {{"level", 3}, {TrackingParam::play_mode, mode}}.
// A repeated key throws.
class TrackingParams {
public:
    TrackingParams() = default;
    TrackingParams(std::initializer_list<TrackingPair> pairs);

    void Add(std::string key, TrackingValue value);
    void Add(const TrackingPair& pair) { Add(pair.key, pair.value); }
    TrackingList Pairs() const { return pairs_; }

private:
    std::vector<TrackingPair> pairs_;
};

std::vector<AnalyticsParameter> ToParameters(TrackingList pairs);

// Event names may have no blanks.
inline std::string WithoutBlanks(std::string name) {
    std::erase(name, ' ');
    return name;
}
