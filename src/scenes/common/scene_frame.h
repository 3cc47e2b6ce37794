#pragma once

#include <vector>

#include "engine/ui/node.h"
#include "kit/audio/audio_object_controller.h"
#include "kit/screens/base_ui.h"

// What every scene has: its AudioManager, and a canvas whose CanvasManager opens `startMenu` on the first
// frame. Call it first, so that both are created and started before the scene's own manager. Gives the
// canvas; whatever is added to that lies behind the screens.
ui::Node AddSceneFrame(ui::Node root, std::vector<eUIName> startMenu = {});

// Gives the object a sound source of its own.
AudioObjectController& AddSpeaker(ui::Node node);

// Registers a screen's template under the path that tables/CanvasPrefTable.json gives for it. The node that
// `build` gets covers the screen.
void RegisterScreen(eUIName name, void (*build)(ui::Node root));
