#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "services/text_answer.h"

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

// Where events and user properties end up. Main thread only.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    // The id by which the service knows this installation.
    virtual void RequestInstanceId(TextHandler done) = 0;
};
