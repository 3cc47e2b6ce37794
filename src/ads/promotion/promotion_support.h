#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

// What all cross-promotions share.

// The most that a game's icon is drawn at, in world units.
inline constexpr float kIconSide = 190;
// The featured game's picture fills one of these, by its shape.
inline constexpr Vec2 kPortraitPoster{740, 1100};
inline constexpr Vec2 kLandscapePoster{900, 515};

// The store's web address, which is a setting, and the path to which a package id is added.
std::string StoreLinkPrefix();
// The package id in a link that is either a store page or the id itself.
std::string GetPackage(std::string link);
// The store page for a link of either form.
std::string StorePage(const std::string& link);

// Downloads a picture for as long as the owner is switched on; `done` gets none when that fails. It is kept
// at the most that it is drawn at, `shownAt` in world units, or the screen. A link such as
// "content:promo/jelly_dive_icon" names a picture that ships with the game, and needs no server.
void FetchPicture(Component& owner, const std::string& link, Callback<Sprite> done, Vec2 shownAt = {});
// The same for a game's icon, except that a failure is only logged.
void FetchIcon(Component& owner, const std::string& link, Callback<Sprite> arrived);

void ReportMoregame(const std::string& eventName, const std::string& gameName);
