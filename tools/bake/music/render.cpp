#include "bake/music/render.h"

#include <algorithm>

#include "bake/error.h"
#include "bake/music/effects.h"
#include "bake/music/levels.h"
#include "bake/music/sampler.h"

namespace bake::music {
namespace {

using Form = Role::Form;

// The stage restarts a loop up to a frame after it has wrapped. Nothing is struck in the lead-in, so the
// first beat is heard once.
constexpr double kLeadInSeconds = 0.04;
constexpr double kLoopTailSeconds = 2.5;
constexpr double kOneShotTailSeconds = 0.8;

void FadeOut(Audio& audio, size_t frames) {
    for (size_t i = 0; i < std::min(frames, audio.size()); ++i)
        for (float& sample : audio[audio.size() - 1 - i]) sample *= static_cast<float>(i) / frames;
}

void TrimSilence(Audio& audio) {
    const float floor = Peak(audio) * static_cast<float>(Gain(-50));
    while (std::max(std::abs(audio.back()[0]), std::abs(audio.back()[1])) < floor) audio.pop_back();
    FadeOut(audio, Frames(0.01));
}

}  // namespace

Audio Render(const Score& score, const std::filesystem::path& soundBank) {
    const bool loops = score.role.form != Form::OneShot;
    const size_t tail = Frames(loops ? kLoopTailSeconds : kOneShotTailSeconds);
    const size_t length = Frames(score.length);
    Audio mix(loops ? length : length + tail);

    Sampler sampler(soundBank);
    for (const Track& track : score.tracks) {
        if (!sampler.HasInstrument(track))
            throw Error(score.file, track.line, "the sound bank has no such instrument");
        Audio audio = sampler.Play(track, length + tail);
        if (Peak(audio) < 1e-5f) throw Error(score.file, track.line, "this track makes no sound");
        ApplyEffects(audio, track, score.beat);
        audio.resize(length + tail);
        FadeOut(audio, tail);

        // Tracks start out equally loud, so that `level` means the same on every instrument.
        const float gain = static_cast<float>(Gain(track.level - Weight(audio)));
        const size_t offset = loops ? Frames(kLeadInSeconds - track.early / 1000) : 0;
        for (size_t i = 0; i < audio.size(); ++i) {
            Frame& frame = mix[(offset + i) % mix.size()];  // a loop's tail wraps round to its start
            for (size_t side : {0, 1}) frame[side] += audio[i][side] * gain;
        }
    }
    if (!loops) TrimSilence(mix);
    Master(mix, score.role.weight, score.role.ceiling, loops);
    LevelUnder(mix, score.role.loudness, Gain(score.role.peak), loops);
    return mix;
}

}  // namespace bake::music
