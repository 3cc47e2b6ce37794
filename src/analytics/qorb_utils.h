#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analytics/analytics_settings.h"

namespace VantrelSDK::Runtime::Analytics::QorbUtils {

// The part of the spreadsheet service's answer that matters: rows of cells.
struct SpreadSheetData {
    std::optional<std::vector<std::vector<std::string>>> values;
    REFLECT(values)
};

// Empty off Android. Throws when the host cannot give it.
std::string GetGoogleAdvertisingId();

// Answers on the main thread, on a later frame, with the first cell of each row; with none on any failure.
void GetTestDevices(const TestDeviceSettings& settings,
                    std::function<void(const std::vector<std::string>&)> done);

}  // namespace VantrelSDK::Runtime::Analytics::QorbUtils
