#pragma once

#include <array>
#include <string>

#include "engine/render/atlas.h"

// What the copies of a Sprite share. Rectangles are in units from the sprite's bottom left.
struct SpriteData : std::enable_shared_from_this<SpriteData> {
    // Level n has 1 / 2^n pixels to the unit.
    static constexpr int kLevels = 5;
    static constexpr int kBakedLevels = 4;

    struct Picture {
        AtlasSlot slot;
        Rect covered;  // by the slot's pixels
        float rim = 0;
    };

    SpriteData() = default;
    SpriteData(const SpriteData&) = delete;
    SpriteData& operator=(const SpriteData&) = delete;
    ~SpriteData();

    // The level that suits that many screen pixels to the unit, kept for this frame. A rimmed picture fades
    // out over a pixel beyond its edge, which a slanted edge needs; any other can be stretched and tiled.
    const Picture& Choose(float pixelsPerUnit, bool rimmed);
    Bitmap Paint(int level, bool rimmed) const;
    // A downloaded picture lets go of the levels that it was not drawn at in its first seconds on screen.
    // Until then, and for one drawn larger later, the finest level that it keeps stands in.
    void LetGoOfUndrawnLevels();
    int FinestKeptLevel() const;

    std::string name;
    Vec2 size;
    Rect trim;  // the part that is not transparent
    Rect middle;
    std::array<Bitmap, kLevels> downloaded;  // made off the main thread; empty once let go
    std::size_t charged = 0;                 // of the downloads' budget, for the levels still kept
    std::array<bool, kLevels> drawn{};
    std::uint64_t letGoAt = 0;  // the atlas's frame; 0 until first drawn
    std::array<Picture, kLevels> plainPictures;
    std::array<Picture, kLevels> rimmedPictures;
};
