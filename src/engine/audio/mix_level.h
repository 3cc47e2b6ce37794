#pragma once

#include <cmath>
#include <span>
#include <string>

// How clips of one length sound played together from their first samples, round and round, as a band of loops
// does: EBU R128's integrated loudness in LUFS, and the true peak in dBTP, four times over between the
// samples. It decodes them all, which takes some tens of milliseconds: keep it off the frame. Failures are
// thrown.
struct MixLevel {
    double loudness = -HUGE_VAL;
    double truePeak = -HUGE_VAL;

    static MixLevel Of(std::span<const std::string> paths);
    // Of one sound at the engine's rate, left and right samples in turn, played once. One shorter than the
    // meter's 400 ms window counts as though silence followed it.
    static MixLevel OfSamples(std::span<const float> stereo);
};
