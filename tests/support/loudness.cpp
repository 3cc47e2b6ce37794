#include "support/loudness.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include <ebur128.h>

namespace {

constexpr unsigned kRate = 48000;

using Meter = std::unique_ptr<ebur128_state, void (*)(ebur128_state*)>;

Meter Measured(std::span<const float> stereo, int mode) {
    Meter meter(ebur128_init(2, kRate, mode), [](ebur128_state* state) { ebur128_destroy(&state); });
    std::vector<float> padded(stereo.begin(), stereo.end());
    padded.resize(std::max<std::size_t>(padded.size(), 2 * kRate * 4 / 10));
    if (!meter || ebur128_add_frames_float(meter.get(), padded.data(), padded.size() / 2) != EBUR128_SUCCESS)
        throw std::runtime_error("the loudness meter failed");
    return meter;
}

}  // namespace

double Loudness(std::span<const float> stereo) {
    const Meter meter = Measured(stereo, EBUR128_MODE_I);
    double loudness = 0;
    if (ebur128_loudness_global(meter.get(), &loudness) != EBUR128_SUCCESS)
        throw std::runtime_error("the loudness meter failed");
    return loudness;
}

double TruePeak(std::span<const float> stereo) {
    const Meter meter = Measured(stereo, EBUR128_MODE_TRUE_PEAK);
    double highest = 0;
    for (unsigned channel : {0, 1}) {
        double peak = 0;
        if (ebur128_true_peak(meter.get(), channel, &peak) != EBUR128_SUCCESS)
            throw std::runtime_error("the loudness meter failed");
        highest = std::max(highest, peak);
    }
    return 20 * std::log10(std::max(highest, 1e-10));
}
