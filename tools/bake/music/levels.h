#pragma once

#include "bake/music/audio.h"

namespace bake::music {

float Peak(const Audio& audio);

// The weight that the scores' track levels and the mastering were set by ear against: a quick meter that
// leaves pauses out. Changing it would change every mix, so it is not what the game is levelled by.
double Weight(const Audio& audio);

// How loud the sound is heard, in LUFS: EBU R128's integrated loudness. A sound shorter than the
// measure's 400 ms window counts as though silence followed it.
double Loudness(const Audio& audio);

// Brings the sound to a weight, ducking the peaks that would pass the ceiling. A sound so spiky that
// this would flatten it stays lighter instead.
void Master(Audio& audio, double weight, double ceiling, bool loops);

// Turns the whole sound up or down, leaving its shape alone, until it is heard at this loudness.
void Level(Audio& audio, double loudness);

// Brings it to that loudness with no sample above the ceiling: the few peaks that would pass it are ducked,
// which costs a spiky sound a little of its loudness.
void LevelUnder(Audio& audio, double loudness, double ceiling, bool loops);

}  // namespace bake::music
