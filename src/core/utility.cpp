#include "core/utility.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/scene/hex_color.h"

namespace Vantrel::Utility {
namespace {

std::string_view Trim(std::string_view text, std::string_view leading, std::string_view trailing) {
    text.remove_prefix(std::min(text.find_first_not_of(leading), text.size()));
    return text.substr(0, text.find_last_not_of(trailing) + 1);
}

}  // namespace

std::string TimeFormat(float time) {
    const auto seconds = std::llround(std::ceil(time));
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

DateTime GetCurrentTime() {
    return Calendar::UtcNow();
}

DateTime GetCurrentDate() {
    return GetCurrentTime().Date();
}

double GetCurrentTimeMillisecond() {
    return GetCurrentTimeSecond() * 1000;
}

double GetCurrentTimeSecond() {
    return GetCurrentTime().SecondsSince({});
}

Color HexToColor(std::string_view hexCode) {
    if (hexCode.starts_with('#')) hexCode.remove_prefix(1);
    std::string digits;
    for (const char digit : hexCode) digits.append(hexCode.size() <= 4 ? 2 : 1, digit);
    return ParseHexColor(digits).value_or(kWhite);
}

std::string ColorToHex(Color color) {
    const Color32 bytes = Color32::From(color);
    return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

float Lerp(float value1, float value2, float amount) {
    return ::Lerp(value1, value2, amount);
}

float NormalizeFloat(float value, int fractNum) {
    const float power = std::pow(10.f, static_cast<float>(fractNum));
    return std::nearbyint(value * power) / power;
}

std::optional<std::string> GetUrlFilename(std::string_view url) {
    url = url.substr(0, url.find('?'));
    const auto slash = url.rfind('/');
    if (slash == std::string_view::npos) return std::nullopt;
    return std::string(url.substr(slash + 1));
}

std::optional<std::string> CorrectString(std::string input) {
    if (input.empty()) return std::nullopt;
    std::erase(input, '\r');
    return input;
}

std::string GetParameterNameSlow(std::string_view itemText) {
    constexpr std::string_view kBlank = " \t\r\n\f\v";
    const std::string_view inside = Trim(itemText, "{", "}");
    return std::string(Trim(inside.substr(0, inside.find('=')), kBlank, kBlank));
}

}  // namespace Vantrel::Utility
