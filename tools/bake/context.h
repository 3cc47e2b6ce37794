#pragma once

#include <map>
#include <set>
#include <string>

#include "bake/error.h"
#include "bake/files.h"
#include "bake/output.h"
#include "bake/sprite.h"

namespace bake {

// What the stages share: where sources are, where files go, and the names that earlier stages have made.
struct Context {
    fs::path sources;
    Output& output;

    std::map<std::string, Sprite> sprites;
    std::set<std::string> skeletons;
    std::set<std::string> clips;

    void AddSprite(const std::string& name, const Sprite& sprite) {
        const auto [entry, isNew] = sprites.emplace(name, sprite);
        if (!isNew) throw Error(sprite.source, name, "is also made by " + entry->second.source.string());
    }
};

}  // namespace bake
