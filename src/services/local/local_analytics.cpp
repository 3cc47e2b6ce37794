/*
 * Appends events and user properties to the report file as JSON records while collecting is on,
 * and answers id requests later with a local id.
 */
#include "services/local/local_analytics.h"

#include "services/local/local_support.h"

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!collecting_) return;
    Json params = Json::Members();
    for (const auto& [key, value] : parameters) {
        // Visiting the variant keeps each value's own type, so a number is not written as text.
        params[key] = std::visit([](const auto& typed) { return Json(typed); }, value);
    }
    file_.Append(Json::Members{{"event", name}, {"params", params}});
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (collecting_) file_.Append(Json::Members{{"property", name}, {"value", value}});
}

void LocalAnalytics::RequestInstanceId(TextHandler done) {
    AnswerLater([done] { done({LocalId("analytics")}); });
}
