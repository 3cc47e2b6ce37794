#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "player/type_mix_model.h"

class BodyPart;

// Keeps the home character trying on looks, a classic and a spooky one in turn.
class RanDomCharacterHome : public Component {
public:
    void OnStart() override;

    std::vector<Ref<BodyPart>> lsbodyRandom;

private:
    Routine startRanDomNomal();
    Routine startRanDomHorror();
    void Wear(int look, StateGame theme);
};
