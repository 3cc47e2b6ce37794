/*
 * Looks up JSON by bare name, first among the in-memory overrides, then in the tables folder, then
 * in settings; files are read and parsed anew on each call, so callers should hold on to the
 * result.
 */
#include "engine/assets/resources.h"

#include <filesystem>
#include <map>

#include <fmt/core.h>

#include "engine/platform/files.h"

namespace Resources {
namespace {

std::map<std::string, Json, std::less<>> overrides;

}  // namespace

std::string Path(std::string_view file) {
    // The programs lie in build/PRESET/bin, the content in build/content.
    static const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "content";
    return folder / file;
}

std::optional<Json> FindJson(std::string_view name) {
    if (const auto found = overrides.find(name); found != overrides.end()) {
        // A null override ends the search here, so a baked file of that name stays hidden.
        return found->second.IsNull() ? std::nullopt : std::optional(found->second);
    }
    // A table wins over a settings file of the same name.
    for (const char* folder : {"tables", "settings"}) {
        if (const auto text = Files::ReadIfExists(Path(fmt::format("{}/{}.json", folder, name)))) {
            return Json::Parse(*text);
        }
    }
    return std::nullopt;
}

void Override(std::string name, Json content) {
    overrides[std::move(name)] = std::move(content);
}

void DropOverrides() {
    overrides.clear();
}

}  // namespace Resources
