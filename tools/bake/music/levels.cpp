/*
 * Measures a sound and scales it towards a target level, ducking peaks that would pass a ceiling.
 * Master steers by Weight, while Level and LevelUnder steer by Loudness, so a target for one meter
 * means nothing to the other. Where ducking changes the level, the sound is measured again and the
 * difference made up. The sound must not be silent, since the gains are worked out from its peak
 * or level.
 */
#include "bake/music/levels.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <ebur128.h>

namespace bake::music {
namespace {

constexpr double kMostDucking = 7;  // decibels

float PeakOf(const Frame& frame) {
    return std::max(std::abs(frame[0]), std::abs(frame[1]));
}

Audio Limited(Audio audio, double gain, double ceiling, bool loops) {
    const size_t size = audio.size();
    std::vector<double> ducking(size);
    // The share of the level to take away: a peak that reaches 0.8 after the gain, under a ceiling
    // of 0.6, gives 1 - 0.6 / 0.8 = 0.25, and a frame below the ceiling gives 0. The passes below
    // only raise these shares, so the ceiling still holds after easing.
    for (size_t i = 0; i < size; ++i) ducking[i] = 1 - ceiling / std::max(PeakOf(audio[i]) * gain, ceiling);

    // Ease out of each peak and into it. A second lap carries that across a loop's seam.
    const size_t steps = loops ? 2 * size : size;
    const double release = 1 - 1 / (0.03 * kSampleRate), attack = 1 - 1 / (0.002 * kSampleRate);
    double held = 0;
    const auto hold = [&](size_t i, double decay) {
        double& value = ducking[i < size ? i : i - size];
        held = value = std::max(value, held > 1e-6 ? held * decay : 0);
    };
    for (size_t i = 0; i < steps; ++i) hold(i, release);
    held = 0;
    // Running backwards brings the level down before a peak arrives, not after it.
    for (size_t i = steps; i-- > 0;) hold(i, attack);

    for (size_t i = 0; i < size; ++i)
        for (float& sample : audio[i]) sample *= static_cast<float>(gain * (1 - ducking[i]));
    return audio;
}

}  // namespace

float Peak(const Audio& audio) {
    float peak = 0;
    for (const Frame& frame : audio) peak = std::max(peak, PeakOf(frame));
    return peak;
}

double Weight(const Audio& audio) {
    // After the broadcast measure: no rumble, 4 dB more treble, windows of 400 ms every 100 ms.
    constexpr size_t kHop = kSampleRate / 10, kHopsPerWindow = 4;
    // The spare hops hold a last partial one and give even a very short sound a whole window: 250
    // ms fills 3 of 6 hops, which makes 3 windows.
    std::vector<double> hops(audio.size() / kHop + kHopsPerWindow);
    for (size_t side : {0, 1}) {
        Filter rumble(38, 0.5), shelf(1682);
        for (size_t i = 0; i < audio.size(); ++i) {
            const auto bands = shelf.Step(rumble.Step(audio[i][side]).high);
            const double weighted = bands.low + 1.259 * bands.band + 1.585 * bands.high;
            hops[i / kHop] += weighted * weighted / (kHop * kHopsPerWindow);
        }
    }
    std::vector<double> windows(hops.size() - kHopsPerWindow + 1);
    for (size_t i = 0; i < windows.size(); ++i)
        for (size_t hop = 0; hop < kHopsPerWindow; ++hop) windows[i] += hops[i + hop];

    // A window below a twentieth of the strongest, about 13 dB down, counts as a pause. The
    // strongest passes its own gate, so the count is at least 1.
    const double gate = std::ranges::max(windows) / 20;
    double sum = 0, count = 0;
    for (double power : windows) {
        if (power < gate) continue;
        sum += power;
        ++count;
    }
    return -0.691 + 10 * std::log10(sum / count);
}

double Loudness(const Audio& audio) {
    const std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> meter(
        ebur128_init(2, kSampleRate, EBUR128_MODE_I), [](ebur128_state* state) { ebur128_destroy(&state); });
    Audio padded(std::max(audio.size(), Frames(0.4)));
    std::ranges::copy(audio, padded.begin());
    double loudness = 0;
    if (!meter || ebur128_add_frames_float(meter.get(), padded[0].data(), padded.size()) != EBUR128_SUCCESS ||
        ebur128_loudness_global(meter.get(), &loudness) != EBUR128_SUCCESS)
        throw std::runtime_error("the loudness meter failed");
    return loudness;
}

void Master(Audio& audio, double weight, double ceiling, bool loops) {
    // At this gain the highest peak passes the ceiling by 7 dB, so no frame is ducked by more than
    // that.
    const double mostGain = ceiling / Peak(audio) * Gain(kMostDucking);
    double gain = std::min(Gain(weight - Weight(audio)), mostGain);
    // Ducking takes some weight away, so try once and make up for it.
    gain = std::min(gain * Gain(weight - Weight(Limited(audio, gain, ceiling, loops))), mostGain);
    audio = Limited(std::move(audio), gain, ceiling, loops);
}

void Level(Audio& audio, double loudness) {
    const auto gain = static_cast<float>(Gain(loudness - Loudness(audio)));
    for (Frame& frame : audio)
        for (float& sample : frame) sample *= gain;
}

void LevelUnder(Audio& audio, double loudness, double ceiling, bool loops) {
    // Ducking lowers the loudness, and making up for that raises the peaks again. A click, whose loudness is its
    // peak, takes a few rounds to settle.
    for (int round = 0; round < 6; ++round) {
        Level(audio, loudness);
        if (Peak(audio) <= ceiling) return;
        // Ducking ends the round, so when the rounds run out the ceiling holds and the loudness
        // gives way.
        audio = Limited(std::move(audio), 1, ceiling, loops);
    }
}

}  // namespace bake::music
