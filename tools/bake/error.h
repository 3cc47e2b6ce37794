#pragma once

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

namespace bake {

// A fault in a source. It reads like a compiler's message, so that editors can jump to it.
class Error : public std::runtime_error {
public:
    Error(const std::filesystem::path& file, const std::string& message)
        : std::runtime_error(file.string() + ": " + message) {}
    Error(const std::filesystem::path& file, int line, const std::string& message)
        : Error(file.string() + ":" + std::to_string(line), message) {}
    Error(const std::filesystem::path& file, const std::string& key, const std::string& message)
        : Error(file, key + ": " + message) {}
};

// Reports several faults at once, a line each.
inline void ThrowIfAny(const std::set<std::string>& messages) {
    std::string lines;
    for (const std::string& message : messages) lines += (lines.empty() ? "" : "\n") + message;
    if (!lines.empty()) throw std::runtime_error(lines);
}

}  // namespace bake
