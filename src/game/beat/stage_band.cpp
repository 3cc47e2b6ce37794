#include "game/beat/stage_band.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/process_state.h"
#include "engine/routine/threads.h"
#include "engine/routine/time.h"
#include "game/beat/stage_gain.h"

namespace BoppletBeat {
namespace {

// Decibels a second at which a band that has been measured since it began comes up to its level.
constexpr float kRiseDecibelsPerSecond = 12;
// Bands measured are kept for the stage's later visits, up to this many.
constexpr std::size_t kMostKept = 64;
// What the band and the sounds over it may reach together, as a factor of full scale.
const float kCeiling = std::pow(10.f, static_cast<float>(kBandCeiling) / 20);
// A band not yet measured has its loudest moments at -1 dBTP, wherever they are.
const float kUnmeasuredPeak = std::pow(10.f, -1.f / 20);
constexpr double kSpanSeconds = static_cast<double>(MixLevel::kSpanFrames) / Audio::kSampleRate;
// Enough for two mixes of a frame of 0.1 s.
constexpr std::size_t kMostSpans = 24;

struct Measured {
    StageBand band;
    std::optional<float> gain;  // none while it is being measured, or if it cannot be
    std::vector<float> peaks;   // of the loops' plain sum, from MixLevel
};

struct Applied {
    float gain = 1;
    std::optional<std::uint64_t> frame;
    bool sounding = false;
    float room = 1;
    std::optional<std::uint64_t> roomFrame;
};

// Measuring a band decodes all its loops, which is no work for a frame. An engine joins its workers as it
// ends, so each engine measures on a worker of its own.
Fresh<std::shared_ptr<Worker>> measurer;
Fresh<std::vector<Measured>> measured;
Fresh<Applied> applied;

Measured* Find(const StageBand& band) {
    const auto found = std::ranges::find(*measured, band, &Measured::band);
    return found == measured->end() ? nullptr : &*found;
}

void Measure(const StageBand& band) {
    if (band.Empty() || Find(band)) return;
    if (measured->size() >= kMostKept) measured->erase(measured->begin());
    measured->push_back({band});
    std::vector<std::string> paths;
    for (const AudioClip& loop : band.Loops()) paths.push_back(loop.Path());
    if (!*measurer) measurer = std::make_shared<Worker>();
    (*measurer)->Post([band, paths = std::move(paths)] {
        MixLevel level = MixLevel::Of(paths);
        MainThread::Post([band, gain = BandGain(level), peaks = std::move(level.peaks)]() mutable {
            if (Measured* entry = Find(band)) entry->gain = gain, entry->peaks = std::move(peaks);
        });
    });
}

}  // namespace

void StageBand::Add(AudioClip clip) {
    if (clip && size_ < kMost && !Contains(clip)) loops_[size_++] = clip;
}

bool StageBand::Contains(AudioClip clip) const {
    return std::ranges::find(Loops(), clip) != Loops().end();
}

bool operator==(const StageBand& a, const StageBand& b) {
    return a.size_ == b.size_ &&
           std::ranges::all_of(a.Loops(), [&b](AudioClip clip) { return b.Contains(clip); });
}

void StageLevel::Prepare(const StageBand& band) {
    Measure(band);
}

float StageLevel::Gain(const StageBand& heard) {
    Measure(heard);
    const Measured* entry = Find(heard);
    const float target = entry && entry->gain ? *entry->gain : StageGain(heard.Size());
    Applied& now = *applied;
    if (now.frame == Time::Frame()) return now.gain;
    const bool begins = !now.sounding || now.frame != Time::Frame() - 1;
    now.frame = Time::Frame();
    now.sounding = !heard.Empty();
    if (begins || target <= now.gain) {
        now.gain = target;
    } else {
        now.gain =
            std::min(target, now.gain * std::pow(10.f, kRiseDecibelsPerSecond * Time::UnscaledDelta() / 20));
    }
    return now.gain;
}

float StageLevel::Room(const StageBand& heard, const AudioSource& loop, const AudioSource& over) {
    Applied& now = *applied;
    if (now.roomFrame == Time::Frame()) return now.room;
    now.roomFrame = Time::Frame();
    now.room = 1;

    // One span to spare each way, for a mix that falls a little off the frames, as a device's do.
    const double mixes = 2 * std::max(static_cast<double>(Time::UnscaledDelta()), 1 / 60.);
    const std::size_t spans =
        std::min(kMostSpans - 1, static_cast<std::size_t>(std::ceil(mixes / kSpanSeconds)));
    std::array<float, kMostSpans> above{};
    over.OneShotPeaks(std::span(above).first(spans + 1));
    if (std::ranges::all_of(above, [](float peak) { return peak <= 0; })) return now.room;

    const Measured* entry = Find(heard);
    const std::span<const float> band =
        entry && entry->gain ? std::span<const float>(entry->peaks) : std::span<const float>();
    const float unmeasured = kUnmeasuredPeak / StageGain(heard.Size());
    const float level =
        std::clamp(loop.volume, 0.f, 1.f) * AudioMixer::Main().Gain(loop.group) * Audio::ListenerVolume();
    const double position = loop.NextMixPosition();
    for (std::size_t span = 0; span < spans; ++span) {
        const float peak = std::max({span > 0 ? above[span - 1] : 0.f, above[span], above[span + 1]});
        if (peak <= 0) continue;
        float loudest = unmeasured;
        if (!band.empty()) {
            loudest = 0;
            const auto first =
                static_cast<long>(std::floor(position / kSpanSeconds)) + static_cast<long>(span) - 1;
            const long size = std::ssize(band);
            for (long each = first; each <= first + 3; ++each)
                loudest = std::max(loudest, band[(each % size + size) % size]);
        }
        if (loudest * level > 0)
            now.room = std::min(now.room, std::max(0.f, kCeiling - peak) / (loudest * level));
    }
    return now.room;
}

}  // namespace BoppletBeat
