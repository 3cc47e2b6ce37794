#pragma once

#include "engine/ui/node.h"

class ModeMixControl;

// The pieces of the Mix screen. Each wires what it makes to the screen.
namespace mix {

inline constexpr float kTrayHeight = 660;
// Where the character stands in the arena.
inline constexpr Vec2 kFeet{0, -385};

// The room between the top bar and the tray. The scenery, the character and the win panel lie in different
// layers, each with an arena of its own; all are fitted alike, so their coordinates agree.
ui::Node AddArena(ui::Node layer);
ui::Node AddPodium(ui::Node arena, Vec2 feet);

void AddProgressStrip(ui::Node panel, ModeMixControl& screen);
void AddItemTray(ui::Node panel, ModeMixControl& screen);
void AddMixedCharacter(ui::Node arena, ModeMixControl& screen);
// After the character.
void BuildWinPanel(ui::Node panel, ModeMixControl& screen);

}  // namespace mix
