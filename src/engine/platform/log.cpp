/*
 * Passes log lines to standard error, or to a sink set in its place, one at a time under a single
 * mutex. Write drops a line while the log is off, holds back an info line while deferring is on,
 * and otherwise emits it at once. SetEnabled ends the deferring by writing or dropping the held
 * lines; a full queue ends it by writing them.
 */
#include "engine/platform/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/process_state.h"

namespace Log {
namespace {

constexpr std::size_t kMostDeferred = 1000;

std::atomic<bool> isEnabled = true;
std::atomic<int> exceptions = 0;
std::mutex mutex;
std::function<void(Level, std::string_view)> redirected;
// Without a value nothing is deferred; an empty list means that info lines wait.
std::optional<std::vector<std::string>> deferred;

// An app starts with its log on; what the last one held back for its switch is not this one's.
const ProcessState::Starter logStarts([] {
    const std::lock_guard lock(mutex);
    isEnabled = true;
    deferred.reset();
});

const char* Prefix(Level level) {
    switch (level) {
        case Level::Info: return "";
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
        case Level::Exception: return "exception: ";
    }
    return "";
}

// This and the next need the mutex.
void Emit(Level level, std::string_view text) {
    // The sink runs with the mutex held, so it must not log or call Redirect itself.
    if (redirected) {
        redirected(level, text);
    } else {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
}

void EndDeferring() {
    if (deferred && isEnabled) {
        for (const std::string& line : *deferred) Emit(Level::Info, line);
    }
    deferred.reset();
}

}  // namespace

void Write(Level level, std::string_view text) {
    const std::lock_guard lock(mutex);
    if (!isEnabled) return;
    if (!deferred || level != Level::Info) return Emit(level, text);
    deferred->emplace_back(text);
    if (deferred->size() == kMostDeferred) EndDeferring();
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args) {
    // Spares the formatting while the log is off; Write checks again under the mutex, since the
    // switch may turn in between.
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
    const std::lock_guard lock(mutex);
    // Set before EndDeferring, which reads it to choose between writing and dropping.
    isEnabled = enabled;
    EndDeferring();
}

void DeferInfo() {
    const std::lock_guard lock(mutex);
    if (!deferred) deferred.emplace();
}

void Redirect(std::function<void(Level, std::string_view)> sink) {
    const std::lock_guard lock(mutex);
    redirected = std::move(sink);
}

}  // namespace Log
