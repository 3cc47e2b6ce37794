#pragma once

#include <cmath>
#include <span>
#include <string>
#include <vector>

// How clips of one length sound played together from their first samples, round and round, as a band of loops
// does: EBU R128's integrated loudness in LUFS, and the true peak in dBTP, four times over between the
// samples. It decodes them all, which takes some tens of milliseconds: keep it off the frame. Failures are
// thrown.
struct MixLevel {
    // 10 ms at the engine's rate.
    static constexpr int kSpanFrames = 480;

    double loudness = -HUGE_VAL;
    double truePeak = -HUGE_VAL;
    // The highest true peak, left or right, in each span of `kSpanFrames` from the first sample, as a factor
    // of full scale. Of loops, the first spans count the seam where the end leads into them.
    std::vector<float> peaks;

    static MixLevel Of(std::span<const std::string> paths);
    // Of one sound at the engine's rate, left and right samples in turn, played once. One shorter than the
    // meter's 400 ms window counts as though silence followed it.
    static MixLevel OfSamples(std::span<const float> stereo);
};
