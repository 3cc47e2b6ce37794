#pragma once

#include "bake/music/audio.h"
#include "bake/music/score.h"

namespace bake::music {

// Applies a track's tone settings, its pan, its echo and its reverb to its dry sound.
void ApplyEffects(Audio& audio, const Track& track, double beatSeconds);

}  // namespace bake::music
