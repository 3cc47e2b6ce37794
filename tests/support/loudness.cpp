#include "support/loudness.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <ebur128.h>

double Loudness(std::span<const float> stereo) {
    constexpr unsigned kRate = 48000;
    const std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> meter(
        ebur128_init(2, kRate, EBUR128_MODE_I), [](ebur128_state* state) { ebur128_destroy(&state); });
    std::vector<float> padded(stereo.begin(), stereo.end());
    padded.resize(std::max<std::size_t>(padded.size(), 2 * kRate * 4 / 10));
    double loudness = 0;
    if (!meter ||
        ebur128_add_frames_float(meter.get(), padded.data(), padded.size() / 2) != EBUR128_SUCCESS ||
        ebur128_loudness_global(meter.get(), &loudness) != EBUR128_SUCCESS)
        throw std::runtime_error("the loudness meter failed");
    return loudness;
}
