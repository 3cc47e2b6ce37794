/*
 * Feeds stereo samples to the libebur128 meter span by span, noting the true peak of each, then
 * reads the loudness and the overall peak from the same meter. Files are summed and metered as one
 * mix, and their start is metered a second time to catch the seam of the loop. A single sound in
 * memory is metered once, with silence after it if it is short.
 */
#include "engine/audio/mix_level.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include <ebur128.h>

#include "engine/audio/audio.h"
#include "engine/audio/sound_file.h"

namespace {

constexpr std::int64_t kBlockFrames = MixLevel::kSpanFrames;
// After the end comes the start again, and the meter looks ahead this far for a peak that straddles the seam.
constexpr std::int64_t kSeamFrames = Audio::kSampleRate / 10;

using Meter = std::unique_ptr<ebur128_state, void (*)(ebur128_state*)>;

void Check(int result) {
    if (result != EBUR128_SUCCESS) throw std::runtime_error("the loudness meter failed");
}

// The true peak of what was last added, left or right.
float LastPeak(ebur128_state& meter) {
    double most = 0;
    for (const unsigned channel : {0, 1}) {
        double peak = 0;
        Check(ebur128_prev_true_peak(&meter, channel, &peak));
        most = std::max(most, peak);
    }
    return static_cast<float>(most);
}

// Adds up to `frames` of every file to the meter, span by span, as stereo, and raises each span's peak to
// what it reads.
void MeterTogether(std::vector<SoundFile>& files, std::int64_t frames, ebur128_state& meter,
                   std::vector<float>& peaks) {
    std::vector<float> read, sum(2 * kBlockFrames);
    for (std::int64_t done = 0; done < frames; done += kBlockFrames) {
        const std::int64_t block = std::min(kBlockFrames, frames - done);
        // A file shorter than the longest one adds only zeros once it has ended, since reading
        // past the end gives silence.
        std::ranges::fill(sum, 0.f);
        for (SoundFile& file : files) {
            const int channels = file.Channels();
            read.resize(block * channels);
            file.Read(read);
            for (std::int64_t frame = 0; frame < block; ++frame) {
                sum[2 * frame] += read[frame * channels];
                // A mono file has only channel 0, and min(1, 0) sends it to both sides. Of a file
                // with more than two channels, those past the second are left out.
                sum[2 * frame + 1] += read[frame * channels + std::min(1, channels - 1)];
            }
        }
        Check(ebur128_add_frames_float(&meter, sum.data(), block));
        const std::size_t span = done / kBlockFrames;
        // The pass over the seam comes back to spans that already have a peak, which may only
        // rise. Its 4800 frames touch the first ten.
        if (peaks.size() <= span) peaks.resize(span + 1);
        peaks[span] = std::max(peaks[span], LastPeak(meter));
    }
}

Meter NewMeter() {
    Meter meter(ebur128_init(2, Audio::kSampleRate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK),
                [](ebur128_state* state) { ebur128_destroy(&state); });
    if (!meter) throw std::runtime_error("the loudness meter failed");
    return meter;
}

MixLevel Reading(ebur128_state& meter) {
    MixLevel level;
    Check(ebur128_loudness_global(&meter, &level.loudness));
    for (const unsigned channel : {0, 1}) {
        double peak = 0;
        Check(ebur128_true_peak(&meter, channel, &peak));
        // Turns a factor into decibels: 1 gives 0 and 0.5 about -6. The floor of 1e-10 makes
        // silence -200, where the logarithm of 0 would be minus infinity.
        level.truePeak = std::max(level.truePeak, 20 * std::log10(std::max(peak, 1e-10)));
    }
    return level;
}

}  // namespace

MixLevel MixLevel::Of(std::span<const std::string> paths) {
    std::vector<SoundFile> files;
    std::int64_t frames = 0;
    for (const std::string& path : paths) {
        files.push_back(SoundFile::Open(path));
        if (files.back().SampleRate() != Audio::kSampleRate)
            throw std::runtime_error(path + " is not 48 kHz");
        frames = std::max(frames, files.back().Frames());
    }
    if (files.empty()) return {};

    const Meter meter = NewMeter();
    std::vector<float> peaks;
    MeterTogether(files, frames, *meter, peaks);
    // The meter is not reset along with the files, so to its filter the first samples follow
    // straight on the last ones, as they do in a loop.
    for (SoundFile& file : files) file.Seek(0);
    MeterTogether(files, std::min(kSeamFrames, frames), *meter, peaks);
    MixLevel level = Reading(*meter);
    level.peaks = std::move(peaks);
    return level;
}

MixLevel MixLevel::OfSamples(std::span<const float> stereo) {
    std::vector<float> padded(stereo.begin(), stereo.end());
    // 38400 floats are 19200 frames, or 400 ms. With less than that the meter has no full window
    // and finds no loudness.
    padded.resize(std::max<std::size_t>(padded.size(), 2 * Audio::kSampleRate * 4 / 10));
    const Meter meter = NewMeter();
    std::vector<float> peaks;
    for (std::size_t done = 0; done < padded.size() / 2; done += kBlockFrames) {
        const std::size_t block = std::min<std::size_t>(kBlockFrames, padded.size() / 2 - done);
        Check(ebur128_add_frames_float(meter.get(), &padded[2 * done], block));
        peaks.push_back(LastPeak(*meter));
    }
    // The meter's filter lags a few samples behind, so a peak at the very end shows in the span after it.
    const std::size_t spans = (stereo.size() / 2 + kBlockFrames - 1) / kBlockFrames;
    if (spans > 0 && spans < peaks.size()) peaks[spans - 1] = std::max(peaks[spans - 1], peaks[spans]);
    peaks.resize(spans);
    MixLevel level = Reading(*meter);
    level.peaks = std::move(peaks);
    return level;
}
