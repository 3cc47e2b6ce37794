#pragma once

#include "engine/ui/canvas_group.h"
#include "game/beat/character_beat_ui_controller.h"

namespace beat {

// Shows what a slot is doing. An empty one has a faint figure; a mix waits in the shade under a ring that
// runs down; one that is heard stands in a light that throbs with the beat, and a soloist in golden rays.
class SlotLighting : public Component {
public:
    void OnLateUpdate() override;

    Ref<const BoppletBeat::CharacterBeatUIController> slot;
    Ref<const Image> cycleRing;

    Ref<CanvasGroup> plainFigure;
    Ref<Object> waiting;
    Ref<Image> waitingRing;
    Ref<Image> spotlight;
    Ref<Object> soloRays;

private:
    float light_ = 0;
};

}  // namespace beat
