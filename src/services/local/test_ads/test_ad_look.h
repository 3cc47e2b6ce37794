#pragma once

#include <string>

#include "engine/ui/node.h"

// How a card marked "Test ad" looks. Each function fills the node that it is given and makes it catch
// touches.
namespace TestAdLook {

// Above everything that the game draws.
inline constexpr int kSortingOrder = 30000;
inline constexpr float kBannerHeight = 150;
inline constexpr float kExpandedHeight = 640;
inline constexpr Color kInk = Color::Hex(0x2b1b3d);
inline constexpr Color kFaded = Color::Hex(0x6a5f8c);

struct Parts {
    ui::Node title;
    ui::Node caption;
    ui::Node action;  // btnAdAction
};

// A banner's single row.
Parts FillStrip(ui::Node card, const std::string& caption);
// An expanded banner.
Parts FillPoster(ui::Node card, const std::string& caption);
// A rounded card of any size, to lie in the middle of a screen.
Parts FillTile(ui::Node card, const std::string& caption);
Parts FillScreen(ui::Node card, const std::string& caption, Color backdrop, std::string_view icon);

// In the card's top right corner.
ui::Node AddCornerButton(ui::Node card, std::string name, std::string_view sprite, std::string_view icon);
ui::Node AddOutlinedText(ui::Node parent, std::string name, std::string text, float size);

}  // namespace TestAdLook
