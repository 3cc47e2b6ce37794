#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/mix_level.h"

namespace BoppletBeat {

// Each loop is made at a phone's level, so a band of them would pass full scale. The stage turns all it hears
// down by one gain, worked out for the very loops that play: they are all as long and play in step, so their
// sum is known. The gain holds still while the band does, so it never pumps, and no limiter is needed.
//
// A band is as loud as a phone's level, a little above a single loop, and its true peak stays under the
// ceiling.
inline constexpr double kBandLoudness = -16.5, kBandCeiling = -1.1;

inline float BandGain(const MixLevel& plain) {
    const double decibels = std::min({0.0, kBandCeiling - plain.truePeak, kBandLoudness - plain.loudness});
    return static_cast<float>(std::pow(10, decibels / 20));
}

// Until a band has been measured, it is turned down by this many decibels for so many loops: enough that the
// loudest moment of the loudest loops of the cast that can meet stays at -1 dBTP, whichever they are. The
// content tests hold these figures to the baked loops.
inline constexpr std::array<float, 8> kStageGainDecibels = {0, 0, -1.7, -5, -6.7, -7.8, -8.7, -9.7};

inline float StageGain(int heard) {
    const int count = std::clamp(heard, 0, static_cast<int>(kStageGainDecibels.size()) - 1);
    return std::pow(10.f, kStageGainDecibels[count] / 20);
}

}  // namespace BoppletBeat
