#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/source_node.h"

namespace bake {

// The bones and slots that every character shares, which is why any part fits any other.
struct Rig {
    // From between the feet, y up.
    struct Point {
        double x = 0;
        double y = 0;
    };

    struct Bone {
        std::string name;
        std::string parent;  // Empty for the root.
        Point at;
    };

    // Shows one layer at a time of a part of its kind; the first, until a move says otherwise.
    struct Slot {
        std::string name;
        std::string kind;
        std::string bone;
        std::vector<std::string> layers;
        bool optional = false;
        bool mirrored = false;
    };

    explicit Rig(const SourceNode& source);

    // Null when there is none of that name.
    const Bone* FindBone(const std::string& name) const;
    const Slot* FindSlot(const std::string& name) const;

    std::vector<Bone> bones;               // Parents first.
    std::vector<Slot> slots;               // In draw order.
    std::map<std::string, Point> centres;  // Where the middle of a part's picture lies, by kind.
};

}  // namespace bake
