/*
 * Reads the digits as one number and splits it into channels, taking alpha from the lowest byte of
 * eight digits.
 */
#include "engine/scene/hex_color.h"

#include <charconv>

std::optional<Color> ParseHexColor(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // Stopping early means a character was no hex digit.
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    return digits.size() == 6 ? Color::Hex(value) : Color::Hex(value >> 8, (value & 255) / 255.f);
}
