#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace BoppletBeat {

// Each loop is made at a phone's level, so a band of them would pass full scale. The stage turns all it hears
// down as more join, by this many decibels for so many loops: enough that the loudest moment of the loudest
// loops of the cast that can meet stays at -1 dBTP, whichever they are. The gain holds still while the band
// does, so it never pumps, and no limiter is needed. The content tests hold these figures to the baked loops.
inline constexpr std::array<float, 8> kStageGainDecibels = {0, 0, -1.7, -5, -6.7, -7.8, -8.7, -9.7};

inline float StageGain(int heard) {
    const int count = std::clamp(heard, 0, static_cast<int>(kStageGainDecibels.size()) - 1);
    return std::pow(10.f, kStageGainDecibels[count] / 20);
}

}  // namespace BoppletBeat
