// Compares the last cycles of a recorded stage with the loops that it should be playing, and prints how far
// apart the loops are and what the restarts did to the sound.

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

#include <fmt/core.h>

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_file.h"

namespace {

using Sound = std::vector<float>;

constexpr int kMillisecond = Audio::kSampleRate / 1000;
// A restart is looked for this far to either side of the end of the loops.
constexpr int kSeam = 400 * kMillisecond;
// Every loop's first beat is this far in, so a restart that goes back further repeats it.
constexpr int kLeadIn = 40 * kMillisecond;
constexpr float kAudibleStep = 0.01f;

Sound ReadMono(const std::string& path) {
    SoundFile file = SoundFile::Open(path);
    const int channels = file.Channels();
    Sound samples(file.Frames() * channels);
    file.Read(samples);
    Sound mono(file.Frames());
    for (std::size_t i = 0; i < samples.size(); ++i) mono[i / channels] += samples[i] / channels;
    return mono;
}

// A loop's sample at any distance from its start.
float At(const Sound& loop, long index) {
    const long length = std::ssize(loop);
    return loop[(index % length + length) % length];
}

class Listener {
public:
    Listener(Sound recording, std::vector<Sound> loops)
        : heard_(std::move(recording)),
          loops_(std::move(loops)),
          length_(std::ssize(loops_.at(0))),
          band_(length_) {
        for (const Sound& loop : loops_) {
            for (long i = 0; i < length_; ++i) band_[i] += loop.at(i);
        }
    }

    void Report(int cycles) {
        // The last second shows where the unfinished cycle began; the whole ones lie before that.
        const long end = std::ssize(heard_) - 500 * kMillisecond;
        long next = BestStart(heard_, band_, end - 1000 * kMillisecond, end, end - length_ / 2, length_ / 2);
        if (next + kSeam > end) next -= length_;
        next = StartNear(next - length_);

        long apart = 0, slip = 0;
        int clicks = 0, gaps = 0, doubled = 0;
        double unexplained = 0;
        for (int cycle = 0; cycle < cycles; ++cycle) {
            const long start = StartNear(next - length_);
            const auto [gain, rest] = Fit(start);
            const long repeated = next - start - length_;
            const Seam seam = Examine(start, next, gain);
            apart = std::max(apart, Spread(start, gain));
            unexplained = std::max(unexplained, rest);
            slip = std::max(slip, std::abs(repeated));
            clicks += seam.click;
            gaps += seam.gap;
            doubled += seam.overlap || repeated >= kLeadIn;
            next = start;
        }
        fmt::print("apart={} clicks={} gaps={} doubled={} slip_ms={:.1f} unexplained_percent={:.2f}\n", apart,
                   clicks, gaps, doubled, 1.0 * slip / kMillisecond, 100 * unexplained);
    }

private:
    struct Seam {
        bool click = false;
        bool gap = false;
        bool overlap = false;
    };

    // Where the loop must have begun, within `reach` of `guess`, to be most like that stretch of the sound.
    static long BestStart(const Sound& sound, const Sound& loop, long from, long to, long guess, long reach) {
        const long length = std::ssize(loop);
        std::vector<float> error(2 * reach + 1);
        for (long i = from; i < to; i += (to - from) / 1500 | 1) {
            const float sample = sound.at(i);
            long index = ((i - guess - reach) % length + length) % length;
            for (float& each : error) {
                each += (sample - loop[index]) * (sample - loop[index]);
                if (++index == length) index = 0;
            }
        }
        return guess + reach - (std::ranges::min_element(error) - error.begin());
    }

    long StartNear(long guess) const {
        if (guess < kSeam) throw std::runtime_error("the recording has too few cycles");
        return BestStart(heard_, band_, guess + kSeam, guess + length_ - kSeam, guess, kSeam);
    }

    // The band's volume in that cycle, and the share of the sound's energy that it does not account for.
    std::pair<float, double> Fit(long start) const {
        double both = 0, heard = 1e-9, band = 1e-9;
        for (long i = kSeam; i < length_ - kSeam; ++i) {
            both += heard_.at(start + i) * band_[i];
            heard += heard_[start + i] * heard_[start + i];
            band += band_[i] * band_[i];
        }
        return {both / band, 1 - both * both / (heard * band)};
    }

    // In samples, between the earliest loop and the latest. Each is found in what the others leave over.
    long Spread(long start, float gain) const {
        std::vector<long> starts;
        Sound left(length_);
        for (const Sound& loop : loops_) {
            for (long i = 0; i < length_; ++i) left[i] = heard_.at(start + i) / gain - (band_[i] - loop[i]);
            starts.push_back(BestStart(left, loop, kSeam, length_ - kSeam, 0, 50 * kMillisecond));
        }
        return std::ranges::max(starts) - std::ranges::min(starts);
    }

    // A clean restart fades from the old cycle, playing on, to the new one. It is then never steeper than the
    // two together, much quieter than the quieter or much louder than the louder.
    Seam Examine(long oldStart, long newStart, float gain) const {
        constexpr int kBlock = 10 * kMillisecond;
        Seam seam;
        for (long block = newStart - kSeam; block < newStart + kSeam; block += kBlock) {
            double heard = 0, before = 0, after = 0;
            for (long i = block; i < block + kBlock; ++i) {
                const float old = gain * At(band_, i - oldStart);
                const float fresh = gain * At(band_, i - newStart);
                const float steepest = std::abs(old - gain * At(band_, i - 1 - oldStart)) +
                                       std::abs(fresh - gain * At(band_, i - 1 - newStart));
                seam.click |= std::abs(heard_.at(i) - heard_.at(i - 1)) > steepest + kAudibleStep;
                heard += heard_[i] * heard_[i];
                before += old * old;
                after += fresh * fresh;
            }
            seam.gap |= heard < std::min(before, after) / 16;
            seam.overlap |= heard > std::max(before, after) * 2;
        }
        return seam;
    }

    Sound heard_;
    std::vector<Sound> loops_;
    long length_;
    Sound band_;
};

}  // namespace

int main(int count, char** values) try {
    if (count < 4) throw std::runtime_error("usage: bench-listen RECORDING CYCLES LOOP...");
    std::vector<Sound> loops;
    for (int i = 3; i < count; ++i)
        loops.push_back(ReadMono(Resources::Path(fmt::format("audio/{}.ogg", values[i]))));
    Listener(ReadMono(values[1]), std::move(loops)).Report(std::stoi(values[2]));
    return 0;
} catch (const std::exception& error) {
    std::cerr << "bench-listen: " << error.what() << '\n';
    return 2;
}
