#pragma once

#include "bake/music/audio.h"

namespace bake::music {

float Peak(const Audio& audio);

// How loud the sound is while it plays, in LUFS: weighted for the ear, pauses left out.
double Loudness(const Audio& audio);

// Brings the sound to a loudness, ducking the peaks that would pass the ceiling. A sound so spiky that
// this would flatten it stays quieter instead.
void Master(Audio& audio, double loudness, double ceiling, bool loops);

}  // namespace bake::music
