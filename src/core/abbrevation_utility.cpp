/*
 * Shortens numbers and durations for display by integer arithmetic on whole units. The duration
 * functions split the time through Span, which drops fractions of a second, or leave the layout to
 * Utility::TimeFormat. Units that are 0 vanish in the functions built on Unit.
 */
#include "core/abbrevation_utility.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/utility.h"

namespace AbbrevationUtility {
namespace {

// Must run from the largest down, because the first threshold that fits is used.
constexpr std::pair<int, const char*> abbrevations[] = {{1'000'000'000, "B"}, {1'000'000, "M"}, {1000, "K"}};

struct Span {
    explicit Span(float time) : total(std::llround(std::floor(time))) {}

    // Must stay the first member, since the initialisers below read it.
    long long total;
    long long seconds = total % 60;
    long long minutes = total / 60 % 60;
    long long hours = total / 3600 % 24;
    long long days = total / 86'400;
};

std::string Unit(long long count, const char* unit) {
    return count > 0 ? std::to_string(count) + unit : "";
}

}  // namespace

std::string AbbreviateNumber(int number) {
    // Widened before abs, as the smallest int has no positive counterpart in int. The magnitude
    // also keeps a second minus out of the decimal: -1999 gives "-1.9K".
    const std::int64_t magnitude = std::abs(std::int64_t{number});
    for (const auto& [threshold, suffix] : abbrevations) {
        if (magnitude >= threshold)
            return fmt::format("{}.{}{}", number / threshold, magnitude % threshold / (threshold / 10),
                               suffix);
    }
    return std::to_string(number);
}

std::string FormatNumber3WithDot(std::int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right so that earlier positions stay valid: "1234567" gets dots at 4 and then
    // 1. Stopping at `firstDigit` keeps "-123456" from becoming "-.123.456".
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ".");
    return text;
}

float RoundToFloatDecimal(float value, int decimalValue) {
    return Utility::NormalizeFloat(value, std::max(decimalValue, 0));
}

std::string AbbrevationTimeHMS(float time) {
    return Utility::TimeFormat(std::floor(time));
}

std::string AbbrevationTimeAuto(float time) {
    const Span span(time);
    return time >= 3600 ? AbbrevationTimeHMS(time) : fmt::format("{:02}:{:02}", span.minutes, span.seconds);
}

std::string AbbreviateTimeWeekToSecond(float seconds) {
    const Span span(seconds);
    return Unit(span.days / 7, "W ") + Unit(span.days % 7, "D ") + Unit(span.hours, "H ") +
           Unit(span.minutes, "M ") + Unit(span.seconds, "S");
}

std::string AbbreviateTimeDayToMinus(float seconds) {
    const Span span(seconds);
    // From one day on, a count of 0 makes Unit drop the seconds.
    return Unit(span.days, "D ") + Unit(span.hours, "H ") + Unit(span.minutes, "M ") +
           Unit(span.days > 0 ? 0 : span.seconds, "s");
}

std::int64_t GetUnixTime() {
    return (Calendar::UtcNow().ticks - DateTime::kUnixEpoch) / DateTime::kTicksPerSecond;
}

}  // namespace AbbrevationUtility
