#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bake/music/score.h"
#include "player/audio_names.h"

namespace cast {

// Both loops of every character: the forty that a stage may play.
inline std::vector<std::string> StageLoopKeys() {
    std::vector<std::string> keys;
    for (const std::string& name : BeatCharacterNames())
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
    for (const std::string& name : BeatCharacterNames())
        if (ReadLoop(name + "BeatNormal").role.name == role) names.push_back(name);
    return names;
}

}  // namespace cast
