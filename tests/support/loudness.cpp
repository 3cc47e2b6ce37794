/*
 * Each runs the engine's MixLevel over the samples and takes one figure from it.
 */
#include "support/loudness.h"

#include "engine/audio/mix_level.h"

double Loudness(std::span<const float> stereo) {
    return MixLevel::OfSamples(stereo).loudness;
}

double TruePeak(std::span<const float> stereo) {
    return MixLevel::OfSamples(stereo).truePeak;
}
