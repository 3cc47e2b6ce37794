/*
 * Converts between ticks counted from the year 1 and the C library's broken-down time, and tells
 * the present time. A DateTime has no zone, so the caller must know whether it holds UTC or local
 * time before converting. UtcNow reads the system's clock until SetNow stores a base; after that
 * it adds Time's unscaled clock to the base.
 */
#include "engine/routine/calendar.h"

#include <chrono>
#include <ctime>

#include "engine/process_state.h"
#include "engine/routine/time.h"

namespace {

// Every app starts on the system's clock.
Fresh<std::optional<DateTime>> utcAtClockZero;

DateTime FromUnix(std::time_t seconds) {
    return {DateTime::kUnixEpoch + seconds * DateTime::kTicksPerSecond};
}

std::time_t ToUnix(DateTime time) {
    // Dividing before subtracting rounds down before 1970 too: half a second before the epoch
    // gives -1, where the other order would truncate to 0.
    return time.ticks / DateTime::kTicksPerSecond - DateTime::kUnixEpoch / DateTime::kTicksPerSecond;
}

std::tm Fields(DateTime time) {
    const std::time_t seconds = ToUnix(time);
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return fields;
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string terminated(text);
    for (const char* pattern : {"%Y-%m-%dT%H:%M:%S", "%Y-%m-%d %H:%M:%S", "%Y-%m-%d"}) {
        std::tm fields{};
        const char* end = strptime(terminated.c_str(), pattern, &fields);
        // strptime returns null on a mismatch and otherwise where it stopped, so text left over
        // after a match is refused as well.
        if (end != terminated.c_str() + terminated.size()) continue;
        // Saved because timegm rewrites the fields: 2027-02-30 comes back as 2 March, and 2
        // differs from 30.
        const int day = fields.tm_mday;
        const DateTime time = FromUnix(timegm(&fields));
        // timegm carries a day that the month lacks into the next one.
        if (fields.tm_mday == day && time.ticks >= 0) return time;
    }
    return std::nullopt;
}

std::string DateTime::Format(const char* pattern) const {
    const std::tm fields = Fields(*this);
    char text[128];
    // strftime returns 0 when the result does not fit the buffer, which gives an empty string.
    return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

namespace Calendar {

DateTime UtcNow() {
    if (utcAtClockZero->has_value()) return (*utcAtClockZero)->AddSeconds(Time::UnscaledNow());
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return {DateTime::kUnixEpoch + std::chrono::duration_cast<Ticks>(sinceEpoch).count()};
}

DateTime Now() {
    return ToLocal(UtcNow());
}

DateTime ToLocal(DateTime utc) {
    const std::time_t seconds = ToUnix(utc);
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return {utc.ticks + fields.tm_gmtoff * DateTime::kTicksPerSecond};
}

DateTime ToUtc(DateTime local) {
    std::tm fields = Fields(local);
    // A negative value makes mktime work out for itself whether daylight saving applies.
    fields.tm_isdst = -1;
    // The broken-down fields hold whole seconds, so the fraction is added back from the ticks.
    return {FromUnix(std::mktime(&fields)).ticks + local.ticks % DateTime::kTicksPerSecond};
}

void SetNow(DateTime local) {
    // With the unscaled clock at 40, the base lies 40 seconds before the given time, and UtcNow
    // adds them back.
    utcAtClockZero = ToUtc(local).AddSeconds(-Time::UnscaledNow());
}

}  // namespace Calendar
