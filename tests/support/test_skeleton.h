/*
 * Builds a small skeleton from JSON in the code, with skins, attachments and animations that
 * differ enough to be told apart.
 */
#pragma once

#include "engine/assets/json.h"
#include "engine/skeleton/skeleton_data.h"

// An arm 100 above the root, holding a hand 50 further on and a hat. Skin "a" has both, "b" another hand.
inline SkeletonDataAsset TestSkeleton(const std::string& name = "test") {
    // The attachment "shut" stands in skin "default" alone, and "b" has no hat. In "wave" the hand
    // starts as "open", turns to "shut" at 0.4 and to nothing at 0.9, while "idle" has a duration
    // and no tracks. A test that counts on these times or offsets changes with them.
    return SkeletonDataAsset::Define(name, Json::Parse(R"({
        "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 100}],
        "slots": [{"name": "hand", "bone": "arm", "attachment": "open"},
                  {"name": "hat", "bone": "root", "attachment": "on"}],
        "skins": {"default": {"hand": {"shut": {"sprite": "ui/glow", "x": 50}}},
                  "a": {"hand": {"open": {"sprite": "ui/circle", "x": 50}}, "hat": {"on": {"sprite": "ui/badge"}}},
                  "b": {"hand": {"open": {"sprite": "ui/hand", "x": 50}}}},
        "animations": {
            "idle": {"duration": 0.5},
            "wave": {"duration": 1,
                     "bones": {"root": {"translate": [[0, 0, 0], [1, 60, 0]], "scale": [[0.5, 2, 2]]},
                               "arm": {"rotate": [[0, 90, "step"], [0.75, 0]]}},
                     "slots": {"hand": {"attachment": [[0.4, "shut"], [0.9, null]]}},
                     "events": [[0, "begin"], [0.5, "clap"]]},
            "blush": {"duration": 1, "slots": {"hat": {"color": [[0, "#ffffffff"], [1, "#ff0000ff"]]}}}}})"));
}
