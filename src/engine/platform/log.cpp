#include "engine/platform/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Log {
namespace {

std::atomic<bool> isEnabled = true;
std::atomic<int> exceptions = 0;
std::mutex mutex;
std::function<void(Level, std::string_view)> redirected;

const char* Prefix(Level level) {
    switch (level) {
        case Level::Info: return "";
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
        case Level::Exception: return "exception: ";
    }
    return "";
}

}  // namespace

void Write(Level level, std::string_view text) {
    if (!isEnabled) return;
    const std::lock_guard lock(mutex);
    if (redirected) {
        redirected(level, text);
    } else {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args) {
    if (isEnabled) Write(level, fmt::vformat(format, args));
}

void Exception(std::string_view where, const std::exception& error) {
    ++exceptions;
    Write(Level::Exception, fmt::format("{}: {}", where, error.what()));
}

int ExceptionCount() {
    return exceptions;
}

bool Enabled() {
    return isEnabled;
}

void SetEnabled(bool enabled) {
    isEnabled = enabled;
}

void Redirect(std::function<void(Level, std::string_view)> sink) {
    const std::lock_guard lock(mutex);
    redirected = std::move(sink);
}

}  // namespace Log
