#pragma once

#include "engine/scene/geometry.h"
#include "player/audio_names.h"

// Saves and content store these three by number: append only.
REFLECT_ENUM(StateGame, Nomal, Christmas, ChristmasHorror, Horror, Home, Brainrot, Minecraft, Cat);
REFLECT_ENUM(TypeOption, Head, Eyea, Mouth, Body, HeadPhone, Song);
REFLECT_ENUM(StateUnlock, Nomal, Horror);

// One saved mix.
struct TypeMixModel {
    int idHead = 0;
    int idEye = 0;
    int idMouth = 0;
    int idBody = 0;
    int idHeadPhone = 0;
    int idSong = 0;
    StateGame stateSelect = StateGame::Nomal;
    eSoundName songname = eSoundName::None;
    // The head's position minus that of the eyes, the mouth and the headphones.
    Vec2 rectEye{};
    Vec2 rectMouth{};
    Vec2 rectItem{};
    REFLECT(idHead, idEye, idMouth, idBody, idHeadPhone, idSong, stateSelect, songname, rectEye, rectMouth,
            rectItem)

    bool operator==(const TypeMixModel&) const = default;
};
