#pragma once

#include "engine/ui/node.h"

namespace BoppletBeat {
class CharacterBeatUIController;
class GameBeatMenu;
}  // namespace BoppletBeat

// The pieces of the stage's screen.
namespace beat {

using BoppletBeat::CharacterBeatUIController;
using BoppletBeat::GameBeatMenu;

inline constexpr Vec2 kSlotSize{270, 570};
inline constexpr float kTrayHeight = 316;
inline constexpr float kTabHeight = 136;

// The spooky theme or the spooky play mode has been chosen.
bool IsSpooky();

struct Slot {
    CharacterBeatUIController& controller;
    // Its spotlight, which stands in a layer of the arena's size behind all slots.
    ui::Node light;
};

// The stage lays it out. The menu needs its ring first.
Slot AddSlot(ui::Node arena, ui::Node lights, const GameBeatMenu& menu);
// The tabs and their lists of cards.
void AddMixTray(ui::Node panel, GameBeatMenu& menu);
ui::Node AddHowToPlay(ui::Node screen);

}  // namespace beat
