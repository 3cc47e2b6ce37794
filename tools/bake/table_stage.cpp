#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "bake/stages.h"

namespace bake {
namespace {

// Whether a member's name holds `word` (given in lower case), however it is capitalised.
bool Mentions(std::string member, std::string_view word) {
    std::ranges::transform(member, member.begin(), [](unsigned char c) { return std::tolower(c); });
    return member.find(word) != member.npos;
}

bool IsInSpriteFolder(const Context& context, const std::string& text) {
    const std::size_t slash = text.find('/');
    if (slash == text.npos) return false;
    const std::string folder = text.substr(0, slash + 1);
    const auto first = context.sprites.lower_bound(folder);
    return first != context.sprites.end() && first->first.starts_with(folder);
}

// Tables carry no types, so a reference is known by its member's name or, for a sprite, by its folder.
// Returns the kind of thing that `text` names in vain, or null.
const char* MissingKind(const Context& context, const std::string& path, const std::string& member,
                        const std::string& text) {
    if (text.empty()) return nullptr;
    if (Mentions(member, "dataasset") || Mentions(member, "skeleton")) {
        return context.skeletons.contains(text) ? nullptr : "skeleton";
    }
    if (Mentions(member, "clip") || path.find("/track/resourcePaths") != path.npos)
        return context.clips.contains(text) ? nullptr : "clip";
    // Any other resource is a template, which only the game knows.
    if (member.starts_with("resourcePath")) return nullptr;

    const bool isSprite = Mentions(member, "sprite") || Mentions(member, "icon") || Mentions(member, "img") ||
                          IsInSpriteFolder(context, text);
    return isSprite && !context.sprites.contains(text) ? "sprite" : nullptr;
}

struct ReferenceCheck {
    const Context& context;
    const fs::path& file;
    std::set<std::string>& errors;

    void Visit(const nlohmann::json& value, const std::string& path, const std::string& member) const {
        if (value.is_structured()) {
            for (const auto& item : value.items()) {
                Visit(item.value(), path + "/" + item.key(), value.is_array() ? member : item.key());
            }
        } else if (const auto* text = value.get_ptr<const std::string*>()) {
            if (const char* kind = MissingKind(context, path, member, *text)) {
                errors.insert(
                    Error(file, path, "no " + std::string(kind) + " named \"" + *text + "\"").what());
            }
        }
    }
};

}  // namespace

void CopyTables(Context& context) {
    std::set<std::string> errors;
    for (const std::string folder : {"tables", "settings", "services"}) {
        for (const fs::path& file : ListFiles(context.sources / folder, ".json")) {
            const nlohmann::json document = ReadJson(file);
            if (folder == "tables") ReferenceCheck{context, file, errors}.Visit(document, "", "");
            context.output.Write(NameWithin(context.sources, file) + ".json", ReadFile(file));
        }
    }
    ThrowIfAny(errors);
}

}  // namespace bake
