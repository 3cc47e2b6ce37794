#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

// The log, on standard error. Any thread may write to it. For a text that is not a literal: Info("{}", text).
namespace Log {

enum class Level { Info, Warning, Error, Exception };

void Write(Level level, std::string_view text);
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Error, format, fmt::make_format_args(args...));
}

// An exception that nobody expected: a bug. Counted even while the log is off, so that tests can fail on it.
void Exception(std::string_view where, const std::exception& error);
int ExceptionCount();

bool Enabled();
void SetEnabled(bool enabled);
// For while it is not yet known whether the log is wanted: info lines wait for the next SetEnabled, which
// writes or drops them. Warnings and errors never wait, and nothing does once too many lines have gathered.
void DeferInfo();

// Sends the lines there in place of standard error; null restores it.
void Redirect(std::function<void(Level, std::string_view)> sink);

}  // namespace Log
