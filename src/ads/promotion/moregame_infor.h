#pragma once

#include <string>
#include <vector>

#include "engine/assets/reflect.h"
#include "engine/render/sprite.h"

// One of our other games.
struct MoregameInfor {
    std::string GameName;
    std::string IconLink;
    // Its store page, or just its package id.
    std::string GameLink;
    // The full-screen pictures.
    std::string FullLink;
    std::string FullPortraitLink;
    // A tracking link that leads to the store, if there is one.
    std::string AdjustLink;
    bool Portrait = false;
    bool Feature = false;
    REFLECT(GameName, IconLink, GameLink, FullLink, FullPortraitLink, AdjustLink, Portrait, Feature)

    Sprite picture;

    // The tracking link, or else the store page.
    std::string ClickLink() const;
};

// The feed under the remote key "moregameInfor".
struct MoregameInfors {
    std::vector<MoregameInfor> Moregames;
    REFLECT(Moregames)
};
