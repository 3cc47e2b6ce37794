// Tells the twenty Normal loops apart by ear, as far as figures can, and prints the pairs that lie closest by
// timbre, brightness, density and rhythm: once as recorded, once through a phone's small speaker. A change to
// a loop is judged by how far it moves its pairs.
//
//   bench-voices [PAIRS [NAME...]]
//
// prints each loop's own figures, the closest PAIRS pairs (12), and those that the named loops make among
// themselves.

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <numbers>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>
#include <kiss_fftr.h>

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_file.h"
#include "player/audio_names.h"

namespace {

const std::vector<std::string> kCast = BeatCharacterNames();

constexpr int kRate = Audio::kSampleRate;
constexpr int kWindow = 2048, kHop = 512;
// Three bands an octave from 50 Hz up: below that a small speaker has nothing and a large one little.
constexpr int kBands = 24;
constexpr double kLowestHertz = 50;
constexpr double kPhoneHertz = 300;
// The stage's grid: sixteenths at 100 beats a minute, lightly swung, the first beat 40 ms in.
constexpr int kSteps = 64;
constexpr double kPairSeconds = 0.3, kSwing = 0.56, kLeadIn = 0.04;
// A moment sounds if it is within this many decibels of the loop's loud moments.
constexpr double kSoundingDecibels = 20;
// A band this far below the whole counts as silent, however far below it lies.
constexpr double kShapeFloorDecibels = -50;

using Bands = std::array<double, kBands>;

double BandEdge(int band) {
    return kLowestHertz * std::pow(2.0, band / 3.0);
}

// A frame's power in each band, from the loop's mono sound that wraps round.
std::vector<Bands> Spectrogram(const std::vector<float>& mono) {
    std::size_t bytes = 0;
    kiss_fftr_alloc(kWindow, 0, nullptr, &bytes);
    std::vector<std::max_align_t> plan(bytes / sizeof(std::max_align_t) + 1);
    kiss_fftr_cfg config = kiss_fftr_alloc(kWindow, 0, plan.data(), &bytes);

    std::vector<float> window(kWindow), windowed(kWindow);
    for (int i = 0; i < kWindow; ++i)
        window[i] = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * i / kWindow);
    std::vector<int> bandOf(kWindow / 2 + 1, -1);
    for (int bin = 1; bin <= kWindow / 2; ++bin) {
        const double hertz = 1.0 * bin * kRate / kWindow;
        const int band = static_cast<int>(std::floor(3 * std::log2(hertz / kLowestHertz)));
        if (band >= 0) bandOf[bin] = std::min(band, kBands - 1);
    }

    const std::size_t length = mono.size();
    std::vector<Bands> frames(length / kHop);
    std::vector<kiss_fft_cpx> bins(kWindow / 2 + 1);
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        for (int i = 0; i < kWindow; ++i) windowed[i] = mono[(frame * kHop + i) % length] * window[i];
        kiss_fftr(config, windowed.data(), bins.data());
        Bands& bands = frames[frame];
        bands.fill(1e-14);
        for (int bin = 1; bin <= kWindow / 2; ++bin)
            if (bandOf[bin] >= 0) bands[bandOf[bin]] += bins[bin].r * bins[bin].r + bins[bin].i * bins[bin].i;
    }
    return frames;
}

// A phone's speaker as a second-order high-pass, taken in each band's middle.
Bands PhoneResponse() {
    Bands response;
    for (int band = 0; band < kBands; ++band) {
        const double ratio = std::pow(std::sqrt(BandEdge(band) * BandEdge(band + 1)) / kPhoneHertz, 4);
        response[band] = ratio / (1 + ratio);
    }
    return response;
}

struct Voice {
    Bands shape{};          // decibels against the whole, where the loop sounds
    double brightness = 0;  // hertz, the centre of its power
    double density = 0;     // the share of the cycle in which it sounds
    std::array<double, kSteps> rhythm{};
    double power = 0;
};

Voice Listen(const std::vector<Bands>& frames, const Bands& response) {
    Voice voice;
    std::vector<double> power(frames.size());
    std::vector<Bands> heard(frames.size());
    for (std::size_t t = 0; t < frames.size(); ++t) {
        for (int band = 0; band < kBands; ++band) heard[t][band] = frames[t][band] * response[band];
        power[t] = std::accumulate(heard[t].begin(), heard[t].end(), 0.0);
        voice.power += power[t] / frames.size();
    }
    std::vector<double> sorted = power;
    std::ranges::sort(sorted);
    const double loud = sorted[sorted.size() * 95 / 100];
    const double floor = loud * std::pow(10, -kSoundingDecibels / 10);

    Bands total{};
    int sounding = 0;
    for (std::size_t t = 0; t < frames.size(); ++t) {
        if (power[t] < floor) continue;
        ++sounding;
        for (int band = 0; band < kBands; ++band) {
            voice.shape[band] += std::max(10 * std::log10(heard[t][band] / power[t]), kShapeFloorDecibels);
            total[band] += heard[t][band];
        }
    }
    for (double& each : voice.shape) each /= sounding;
    voice.density = 1.0 * sounding / frames.size();
    double weighted = 0, sum = 0;
    for (int band = 0; band < kBands; ++band) {
        weighted += total[band] * std::log2(std::sqrt(BandEdge(band) * BandEdge(band + 1)));
        sum += total[band];
    }
    voice.brightness = std::pow(2.0, weighted / sum);

    // How sharply each step sets out, summed from just before it to just before the next.
    const auto stepStart = [](int step) {
        return kLeadIn + step / 2 * kPairSeconds + step % 2 * kSwing * kPairSeconds - 0.04;
    };
    const double quiet = 10 * std::log10(floor / kBands);
    for (std::size_t t = 1; t < frames.size(); ++t) {
        double rise = 0;
        for (int band = 0; band < kBands; ++band) {
            const double now = std::max(10 * std::log10(heard[t][band]), quiet);
            const double before = std::max(10 * std::log10(heard[t - 1][band]), quiet);
            rise += std::max(now - before, 0.0);
        }
        const double seconds = (1.0 * t * kHop + kWindow / 2) / kRate;
        int step = 0;
        while (step + 1 < kSteps && stepStart(step + 1) <= seconds) ++step;
        voice.rhythm[step] += rise;
    }
    return voice;
}

struct Distances {
    static constexpr int kCount = 4;
    std::array<double, kCount> each{};  // timbre in dB, brightness in octaves, density, rhythm
    double overall = 0;                 // each scaled by its median pair, then averaged
};

double Correlation(const std::array<double, kSteps>& a, const std::array<double, kSteps>& b) {
    const double meanA = std::accumulate(a.begin(), a.end(), 0.0) / kSteps;
    const double meanB = std::accumulate(b.begin(), b.end(), 0.0) / kSteps;
    double both = 0, onlyA = 1e-12, onlyB = 1e-12;
    for (int i = 0; i < kSteps; ++i) {
        both += (a[i] - meanA) * (b[i] - meanB);
        onlyA += (a[i] - meanA) * (a[i] - meanA);
        onlyB += (b[i] - meanB) * (b[i] - meanB);
    }
    return both / std::sqrt(onlyA * onlyB);
}

Distances Between(const Voice& a, const Voice& b) {
    Distances distances;
    double timbre = 0;
    for (int band = 0; band < kBands; ++band)
        timbre += (a.shape[band] - b.shape[band]) * (a.shape[band] - b.shape[band]);
    distances.each = {std::sqrt(timbre / kBands), std::abs(std::log2(a.brightness / b.brightness)),
                      std::abs(a.density - b.density), 1 - Correlation(a.rhythm, b.rhythm)};
    return distances;
}

struct Pair {
    int a, b;
    Distances distances;
};

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

std::vector<Pair> Pairs(const std::vector<Voice>& voices) {
    std::vector<Pair> pairs;
    for (int a = 0; a < std::ssize(voices); ++a)
        for (int b = a + 1; b < std::ssize(voices); ++b)
            pairs.push_back({a, b, Between(voices[a], voices[b])});
    for (int kind = 0; kind < Distances::kCount; ++kind) {
        std::vector<double> values;
        for (const Pair& pair : pairs) values.push_back(pair.distances.each[kind]);
        const double median = Median(values);
        for (Pair& pair : pairs)
            pair.distances.overall += pair.distances.each[kind] / median / Distances::kCount;
    }
    std::ranges::sort(pairs, {}, [](const Pair& pair) { return pair.distances.overall; });
    return pairs;
}

void PrintRow(const std::string& label, const Distances& distances) {
    const auto& [timbre, brightness, density, rhythm] = distances.each;
    fmt::print("  {:<22} {:>7.2f} {:>6.1f} dB {:>8.2f} oct {:>8.0f} % {:>8.2f}\n", label, distances.overall,
               timbre, brightness, 100 * density, rhythm);
}

void PrintPairs(const std::vector<Pair>& pairs, int count, const std::vector<std::string>& named) {
    fmt::print("  {:<22} {:>7} {:>9} {:>12} {:>9} {:>8}\n", "pair", "overall", "timbre", "brightness",
               "density", "rhythm");
    // Each column's own median, so this row is no one pair.
    Distances median;
    std::vector<double> column;
    for (int kind = 0; kind <= Distances::kCount; ++kind) {
        column.clear();
        for (const Pair& pair : pairs)
            column.push_back(kind < Distances::kCount ? pair.distances.each[kind] : pair.distances.overall);
        (kind < Distances::kCount ? median.each[kind] : median.overall) = Median(column);
    }
    PrintRow("    the median", median);
    const auto isNamed = [&](int loop) { return std::ranges::find(named, kCast[loop]) != named.end(); };
    for (int rank = 0; rank < std::ssize(pairs); ++rank) {
        const Pair& pair = pairs[rank];
        if (rank >= count && !(isNamed(pair.a) && isNamed(pair.b))) continue;
        PrintRow(fmt::format("{:>3} {}-{}", rank + 1, kCast[pair.a], kCast[pair.b]), pair.distances);
    }
}

std::vector<float> ReadMono(const std::string& path) {
    SoundFile file = SoundFile::Open(path);
    const int channels = file.Channels();
    std::vector<float> samples(file.Frames() * channels);
    file.Read(samples);
    std::vector<float> mono(file.Frames());
    for (std::size_t i = 0; i < samples.size(); ++i) mono[i / channels] += samples[i] / channels;
    return mono;
}

}  // namespace

int main(int count, char** values) try {
    const int shown = count > 1 ? std::stoi(values[1]) : 12;
    const std::vector<std::string> named(values + std::min(count, 2), values + count);
    for (const std::string& name : named)
        if (std::ranges::find(kCast, name) == kCast.end())
            throw std::runtime_error(name + " is none of the cast");
    Bands flat;
    flat.fill(1);
    const Bands phone = PhoneResponse();
    std::vector<Voice> recorded, small;
    for (const std::string& name : kCast) {
        const auto frames =
            Spectrogram(ReadMono(Resources::Path(fmt::format("audio/{}BeatNormal.ogg", name))));
        recorded.push_back(Listen(frames, flat));
        small.push_back(Listen(frames, phone));
    }

    fmt::print(
        "Each loop: brightness, the share of the cycle that sounds, what a phone's speaker takes away\n");
    for (std::size_t i = 0; i < kCast.size(); ++i) {
        fmt::print("  {:<10} {:>6.0f} Hz {:>5.0f} % {:>6.1f} dB\n", kCast[i], recorded[i].brightness,
                   100 * recorded[i].density, 10 * std::log10(recorded[i].power / small[i].power));
    }
    fmt::print("The closest pairs, as recorded\n");
    PrintPairs(Pairs(recorded), shown, named);
    fmt::print("The closest pairs, through a phone's speaker\n");
    PrintPairs(Pairs(small), shown, named);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "bench-voices: " << error.what() << '\n';
    return 2;
}
