#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace bake {

// A running FNV-1a hash of everything that an output depends on.
class Hash {
public:
    Hash& Add(std::string_view bytes) {
        for (unsigned char byte : bytes) value_ = (value_ ^ byte) * kPrime;
        value_ = (value_ ^ bytes.size()) * kPrime;  // Keeps "ab", "c" apart from "a", "bc".
        return *this;
    }

    template <typename T>
    requires std::is_arithmetic_v<T> Hash& Add(T number) {
        return Add(std::string_view(reinterpret_cast<const char*>(&number), sizeof number));
    }

    Hash& Add(const Hash& other) { return Add(other.value_); }

    std::uint64_t Value() const { return value_; }

private:
    static constexpr std::uint64_t kPrime = 0x100000001b3;
    std::uint64_t value_ = 0xcbf29ce484222325;
};

}  // namespace bake
