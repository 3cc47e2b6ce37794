#include "game/beat/stage_band.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

struct Measured {
    StageBand band;
    std::optional<float> gain;  // none while it is being measured, or if it cannot be
};

struct Applied {
    float gain = 1;
    std::optional<std::uint64_t> frame;
    bool sounding = false;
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
        const float gain = BandGain(MixLevel::Of(paths));
        MainThread::Post([band, gain] {
            if (Measured* entry = Find(band)) entry->gain = gain;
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
    const bool begins = !now.sounding;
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

}  // namespace BoppletBeat
