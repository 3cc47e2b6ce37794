/*
 * Describes the cast as plain data: each entry pairs a character's normal icon and sound with
 * those for horror, and the table finds an entry by id.
 */
#pragma once

#include <string>

#include "core/dict.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_data.h"
#include "player/audio_names.h"

// One of the cast.
struct CharacterResourceInfo {
    std::string Name;
    Sprite IconSelectBeat;
    Sprite IconSelectBeatHorror;
    eSoundName audioBeatName = eSoundName::None;
    eSoundName audioBeatHorrorName = eSoundName::None;
    bool StartBeatReset = false;
    SkeletonDataAsset DataAssetFollowBeat;
    // Repeats the field names, so a renamed field has to be changed here as well.
    REFLECT(Name, IconSelectBeat, IconSelectBeatHorror, audioBeatName, audioBeatHorrorName, StartBeatReset,
            DataAssetFollowBeat)
};

// The cast, by character id.
struct CharacterResourceData {
    SkeletonDataAsset DefaultDataAsset;
    Dict<int, CharacterResourceInfo> ListCharacterResourceInfo;
    REFLECT(DefaultDataAsset, ListCharacterResourceInfo)

    // Null for an id that the table lacks.
    const CharacterResourceInfo* GetCharacterResourceInfo(int id) const {
        // An unknown id is an ordinary result, so callers must test for null.
        return ListCharacterResourceInfo.TryGetValue(id);
    }
};
