#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/platform/log.h"
#include "engine/scene/geometry.h"

namespace VantrelSDK::Runtime::VantrelDebug {

// The SDK's log. Several objects make one line, joined by blanks. The log has no colours, so a colour, given
// as a value or by name, is ignored.
class VantrelLogger {
public:
    // These carry the SDK's prefix.
    static void LogInfo(const auto&... objects) { Prefixed(::Log::Level::Info, Join(objects...)); }
    static void LogDebug(std::string_view message) { LogInfo(message); }
    static void LogColor(Color, const auto&... objects) { LogInfo(objects...); }
    static void LogColor(std::string_view /*colorName*/, const auto&... objects) { LogInfo(objects...); }
    static void LogWarning(const auto&... objects) { Prefixed(::Log::Level::Warning, Join(objects...)); }

    // These do not.
    static void Log(const auto&... objects) { ::Log::Write(::Log::Level::Info, Join(objects...)); }
    static void Log(::Log::Level level, const auto& message) { ::Log::Write(level, Join(message)); }
    static void LogError(const auto&... objects) { ::Log::Write(::Log::Level::Error, Join(objects...)); }

    static std::string GetColorString(Color, std::string message) { return message; }
    static std::string GetColorString(std::string_view /*colorName*/, std::string message) { return message; }

private:
    static void Prefixed(::Log::Level level, const std::string& text) {
        ::Log::Write(level, "VANTREL SDK: " + text);
    }

    static std::string Text(std::nullptr_t) { return ""; }
    static std::string Text(const auto& object) { return fmt::format("{}", object); }

    static std::string Join(const auto& first, const auto&... rest) {
        return (Text(first) + ... + (' ' + Text(rest)));
    }
};

}  // namespace VantrelSDK::Runtime::VantrelDebug

using VantrelSDK::Runtime::VantrelDebug::VantrelLogger;
