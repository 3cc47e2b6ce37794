#pragma once

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace bake::music {

constexpr int kSampleRate = 48000;

// Stereo sound, a left and a right sample to a frame.
using Frame = std::array<float, 2>;
using Audio = std::vector<Frame>;

inline size_t Frames(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

inline double Gain(double decibels) {
    return std::pow(10, decibels / 20);
}

// A state-variable filter, which stays calm while its frequency moves.
class Filter {
public:
    struct Output {
        double low, band, high;
    };

    explicit Filter(double hertz = 1000, double q = std::numbers::sqrt2 / 2) { Tune(hertz, q); }

    void Tune(double hertz, double q) {
        g_ = std::tan(std::numbers::pi * hertz / kSampleRate);
        damping_ = 1 / q;
        scale_ = 1 / (1 + g_ * (g_ + damping_));
    }

    Output Step(double input) {
        // The offset keeps a dying tail away from the slow denormal numbers.
        const double high = (input + 1e-18 - (g_ + damping_) * band_ - low_) * scale_;
        const double band = g_ * high + band_;
        const double low = g_ * band + low_;
        band_ = band + g_ * high;
        low_ = low + g_ * band;
        return {low, band * damping_, high};
    }

private:
    double g_ = 0, damping_ = 0, scale_ = 0;
    double band_ = 0, low_ = 0;
};

}  // namespace bake::music
