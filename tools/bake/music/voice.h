#pragma once

#include <string_view>
#include <vector>

#include "bake/music/audio.h"
#include "bake/music/score.h"

namespace bake::music {

// Whether a syllable is made of letters that the mouth knows.
bool CanSing(std::string_view syllable);

// Passes a buzzy instrument through a cartoon mouth that shapes each note's syllable, with the breath,
// the consonants and the unsteady pitch of a singer.
void Sing(Audio& audio, const std::vector<Note>& notes);

}  // namespace bake::music
