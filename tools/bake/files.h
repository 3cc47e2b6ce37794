#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace bake {

namespace fs = std::filesystem;

// All of these throw Error, naming the file.

std::string ReadFile(const fs::path& file);

// A syntax error also names its line.
nlohmann::json ReadJson(const fs::path& file);

// Creates the folders on the way. A reader sees the old file or the new one, never half of it.
void WriteFile(const fs::path& file, std::string_view bytes);

// The files under `folder`, at any depth and sorted, with that extension (".svg") or, if it is empty, with
// any. A missing folder has none.
std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension = {});

// The path from `folder` to `file` without the extension: "ui/panel".
std::string NameWithin(const fs::path& folder, const fs::path& file);

}  // namespace bake
