#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A date and time, in ticks of 100 ns since 0001-01-01 00:00. It does not know its time zone.
struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static constexpr std::int64_t kUnixEpoch = 719'162 * kTicksPerDay;
    static constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;  // the end of the year 9999

    std::int64_t ticks = 0;

    // "2027-01-05", or that followed by "T10:00:00" or " 10:00:00".
    static std::optional<DateTime> Parse(std::string_view text);
    // With the fields of strftime.
    std::string Format(const char* pattern = "%Y-%m-%dT%H:%M:%S") const;

    DateTime Date() const { return {ticks - ticks % kTicksPerDay}; }
    // Sunday is 0.
    int DayOfWeek() const { return static_cast<int>((ticks / kTicksPerDay + 1) % 7); }
    DateTime AddDays(int days) const { return {ticks + days * kTicksPerDay}; }
    DateTime AddSeconds(double seconds) const {
        return {ticks + static_cast<std::int64_t>(seconds * kTicksPerSecond)};
    }
    double SecondsSince(DateTime earlier) const {
        return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
    }
    // Whole days, rounded towards zero.
    int DaysSince(DateTime earlier) const { return static_cast<int>((ticks - earlier.ticks) / kTicksPerDay); }

    friend auto operator<=>(DateTime, DateTime) = default;
};

namespace Calendar {

DateTime UtcNow();
// Local time.
DateTime Now();
DateTime ToLocal(DateTime utc);
DateTime ToUtc(DateTime local);

// From here on the calendar leaves the system's clock and runs from this local time with the unscaled one.
void SetNow(DateTime local);

}  // namespace Calendar
