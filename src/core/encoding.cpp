#include "core/encoding.h"

#include <stdexcept>

namespace Vantrel::Encoding {

std::vector<std::uint8_t> GetBytes(std::u16string_view str) {
    std::vector<std::uint8_t> bytes;
    for (const char16_t unit : str) {
        bytes.push_back(unit & 0xff);
        bytes.push_back(unit >> 8);
    }
    return bytes;
}

std::u16string GetString(std::span<const std::uint8_t> bytes) {
    if (bytes.size() % 2 != 0) throw std::invalid_argument("UTF-16 text needs an even number of bytes");
    std::u16string str;
    for (std::size_t i = 0; i < bytes.size(); i += 2) str.push_back(bytes[i] | bytes[i + 1] << 8);
    return str;
}

}  // namespace Vantrel::Encoding
