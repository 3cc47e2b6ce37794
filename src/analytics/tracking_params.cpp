/*
 * Turns typed event values into log text and into the analytics service's parameters, visiting the
 * variant in both cases, and builds the parameter lists whose keys must be unique.
 */
#include "analytics/tracking_params.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "core/utility.h"

std::string TrackingValue::Text() const {
    return std::visit(
        []<class T>(const T& value) {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return std::string();
            } else {
                return fmt::format("{}", value);
            }
        },
        value_);
}

AnalyticsParameter TrackingValue::GetParameter(std::string name) const {
    return std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return AnalyticsParameter{std::move(name), "none"};
            } else {
                // The stored type is kept, so an int64, a float and a double each reach the
                // service as what they are.
                return AnalyticsParameter{std::move(name), value};
            }
        },
        value_);
}

// The check comes before the insertion, so a throw leaves the list as it was.
void TrackingParams::Add(std::string key, TrackingValue value) {
    if (std::ranges::count(pairs_, key, &TrackingPair::key) > 0) {
        throw std::invalid_argument("the parameter " + key + " is given twice");
    }
    pairs_.emplace_back(std::move(key), std::move(value));
}

TrackingParams::TrackingParams(std::initializer_list<TrackingPair> pairs) {
    Utility::AddRange(*this, pairs);
}

std::vector<AnalyticsParameter> ToParameters(TrackingList pairs) {
    std::vector<AnalyticsParameter> parameters;
    // Repeated keys pass through here, since a plain list may hold them.
    for (const auto& [key, value] : pairs) parameters.push_back(value.GetParameter(key));
    return parameters;
}
