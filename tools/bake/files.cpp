/*
 * Reads and writes whole files, parses JSON, and lists and names sources. ReadJson keeps the text
 * it got from ReadFile, because it needs it to turn the parser's byte offset into a line.
 */
#include "bake/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "bake/error.h"

namespace bake {

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Error(file, "cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

nlohmann::json ReadJson(const fs::path& file) {
    const std::string text = ReadFile(file);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        const auto before = std::string_view(text).substr(0, error.byte > 0 ? error.byte - 1 : 0);
        const std::string message = error.what();
        throw Error(file, 1 + static_cast<int>(std::ranges::count(before, '\n')),
                    message.substr(message.find(": ") + 2));
    }
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // A neighbour of the target, so that the rename stays within one file system.
    const fs::path temporary = file.string() + ".tmp";
    std::ofstream out(temporary, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Closing flushes the last bytes, so this one check covers opening, writing and flushing.
    if (!out) throw Error(file, "cannot be written");
    fs::rename(temporary, file);
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

std::string NameWithin(const fs::path& folder, const fs::path& file) {
    return file.lexically_relative(folder).replace_extension().generic_string();
}

}  // namespace bake
