#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bake/music/score.h"
#include "player/audio_names.h"

namespace cast {

// The beat characters, named as their loops are in eSoundName, in its order.
inline std::vector<std::string> Names() {
    constexpr std::string_view kEnding = "BeatNormal";
    std::vector<std::string> names;
    for (const eSoundName sound : EnumValues<eSoundName>()) {
        const std::string key = EnumName(sound);
        if (key.ends_with(kEnding)) names.push_back(key.substr(0, key.size() - kEnding.size()));
    }
    return names;
}

// Both loops of every character: the forty that a stage may play.
inline std::vector<std::string> StageLoopKeys() {
    std::vector<std::string> keys;
    for (const std::string& name : Names())
        keys.insert(keys.end(), {name + "BeatNormal", name + "BeatHorror"});
    return keys;
}

inline bake::music::Score ReadLoop(const std::string& key) {
    const std::string file = std::string(BOPPLET_CONTENT) + "/music/loops/" + key + ".score";
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return bake::music::ParseScore(text.str(), file);
}

// The characters whose Normal loop plays that role in the band, as its score says.
inline std::vector<std::string> Playing(std::string_view role) {
    std::vector<std::string> names;
    for (const std::string& name : Names())
        if (ReadLoop(name + "BeatNormal").role.name == role) names.push_back(name);
    return names;
}

}  // namespace cast
