/*
 * Keeps a switch in front of the report file, on from the start, that decides whether events and
 * properties are written.
 */
#pragma once

#include "services/analytics_service.h"
#include "services/local/report_file.h"

// Writes each event and user property to analytics.jsonl.
class LocalAnalytics : public AnalyticsService {
public:
    // What arrives while this is off is dropped, not saved for later.
    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void RequestInstanceId(TextHandler done) override;

private:
    ReportFile file_{"analytics.jsonl"};
    bool collecting_ = true;
};
