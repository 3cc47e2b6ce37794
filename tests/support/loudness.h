#pragma once

#include <span>

// How loud 48 kHz stereo, left and right samples in turn, is heard: EBU R128's integrated loudness in LUFS.
// A sound shorter than the measure's 400 ms window counts as though silence followed it.
double Loudness(std::span<const float> stereo);
// The highest of its true peaks, left or right, in dBTP: EBU R128's, from four times the sample rate.
double TruePeak(std::span<const float> stereo);
