#pragma once

#include <array>
#include <string>

#include "engine/render/atlas.h"

// What the copies of a Sprite share. Rectangles are in units from the sprite's bottom left.
struct SpriteData : std::enable_shared_from_this<SpriteData> {
    // Level n has 1 / 2^n pixels to the unit.
    static constexpr int kLevels = 4;

    // The slot of the level that suits that many screen pixels to the unit, kept for this frame.
    const AtlasSlot& Slot(float pixelsPerUnit);
    Bitmap Paint(int level) const;

    std::string name;
    Vec2 size;
    Rect trim;  // what the pixels cover
    Rect middle;
    Bitmap downloaded;
    std::array<AtlasSlot, kLevels> slots;
};
