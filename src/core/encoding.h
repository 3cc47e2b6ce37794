#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// UTF-16 code units as little-endian byte pairs, without a byte-order mark.
namespace Vantrel::Encoding {

std::vector<std::uint8_t> GetBytes(std::u16string_view str);
// Throws for an odd number of bytes.
std::u16string GetString(std::span<const std::uint8_t> bytes);

}  // namespace Vantrel::Encoding
