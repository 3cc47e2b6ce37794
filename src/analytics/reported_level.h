#pragma once

#include "player/game_data.h"

// The level that events carry: 0 while there is no player state.
inline int ReportedLevel() {
    return GameData::IsInstanceValid() ? GameData::Instance()->CurrentLevel() : 0;
}
