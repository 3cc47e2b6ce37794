/*
 * Runs a track's sound through a fixed chain of effects, changing the samples in place.
 * ApplyEffects sets the order: singing, wah and drive shape the tone, Pass trims both ends of the
 * spectrum, Pan places the result, and echo and reverb work on the placed sound. A setting of 0
 * skips its effect, except that the high-pass and the pan always run. Echo and Reverb do not
 * lengthen the buffer, so their tails stop where it ends.
 */
#include "bake/music/effects.h"

#include <algorithm>

#include "bake/music/levels.h"
#include "bake/music/voice.h"

namespace bake::music {
namespace {

void Drive(Audio& audio, double decibels) {
    // If Peak gives 0.5 and the drive is 12 dB, push is about 3.98 / 0.5 = 7.96; a sample of 0.5
    // reaches 3.98 and tanh bends it to just under 1.
    const float push = static_cast<float>(Gain(decibels)) / Peak(audio);
    for (Frame& frame : audio)
        for (float& sample : frame) sample = std::tanh(sample * push);
}

void Pass(Audio& audio, double hertz, double Filter::Output::*band) {
    // A filter remembers past samples, so each side needs its own.
    std::array filters = {Filter(hertz), Filter(hertz)};
    for (Frame& frame : audio)
        for (size_t side : {0, 1}) frame[side] = static_cast<float>(filters[side].Step(frame[side]).*band);
}

// A resonant filter that opens and shuts once in each note: "wub".
void Wah(Audio& audio, const std::vector<Note>& notes, double openHertz) {
    constexpr double kShutHertz = 170;
    std::vector<float> opening(audio.size());
    for (const Note& note : notes) {
        const size_t start = Frames(note.start), length = Frames(note.length);
        // The curve peaks about 31% into the note, then closes more slowly. Notes must end within
        // the audio, which sets the size of `opening`.
        for (size_t i = 0; i < length; ++i)
            opening[start + i] =
                static_cast<float>(std::sin(std::numbers::pi * std::pow(1.0 * i / length, 0.6)));
    }
    std::array<Filter, 2> filters;
    for (size_t i = 0; i < audio.size(); ++i) {
        for (size_t side : {0, 1}) {
            // Retuning takes a tangent, so it happens once in 16 samples, a third of a
            // millisecond. The sweep is even in pitch: halfway from 170 to 2720 Hz is 680.
            if (i % 16 == 0) filters[side].Tune(kShutHertz * std::pow(openHertz / kShutHertz, opening[i]), 3);
            audio[i][side] = static_cast<float>(filters[side].Step(audio[i][side]).low);
        }
    }
}

void Pan(Audio& audio, double position) {
    // Maps -1 to 1 onto a quarter circle. The squares of the two gains add up to 1, so the power
    // holds steady; in the centre both are about 0.71.
    const double angle = (position + 1) * std::numbers::pi / 4;
    const Frame gains = {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
    for (Frame& frame : audio)
        for (size_t side : {0, 1}) frame[side] *= gains[side];
}

// Each repeat comes from the other side.
void Echo(Audio& audio, size_t delay, float feedback) {
    // Running forwards, it reads samples that already carry earlier echoes, so one pass makes all
    // the repeats: at a feedback of 0.5 they come back at 0.5, 0.25 and so on.
    for (size_t i = delay; i < audio.size(); ++i)
        for (size_t side : {0, 1}) audio[i][side] += feedback * audio[i - delay][1 - side];
}

// Eight delay lines feeding one another. More reverb is both wetter and longer.
void Reverb(Audio& audio, double amount) {
    constexpr std::array<size_t, 8> kDelays = {1087, 1283, 1549, 1811, 2111, 2503, 2887, 3359};
    struct Line {
        std::vector<double> samples;
        size_t at = 0;
        double decay = 0, out = 0;
    };
    const double decaySeconds = 0.8 + 1.6 * amount;
    std::array<Line, kDelays.size()> lines;
    for (size_t n = 0; n < lines.size(); ++n) {
        lines[n].samples.resize(kDelays[n]);
        // A longer line loses more per pass, so all of them fall by 60 dB in the same time.
        lines[n].decay = Gain(-60.0 * kDelays[n] / (decaySeconds * kSampleRate));
    }
    Filter rumble(250);
    for (Frame& frame : audio) {
        const double input = rumble.Step(frame[0] + frame[1]).high * amount * 0.25 + 1e-18;
        double sum = 0;
        // All outputs must be known before any line is written, since each line takes in its
        // neighbour's output and the sum.
        for (Line& line : lines) {
            line.out += 0.6 * (line.samples[line.at] * line.decay - line.out);  // highs die first
            sum += line.out;
        }
        for (size_t n = 0; n < lines.size(); ++n) {
            Line& line = lines[n];
            frame[n % 2] += static_cast<float>(line.out);
            line.samples[line.at] =
                (n & 2 ? input : -input) + lines[(n + 1) % lines.size()].out - sum * 2 / lines.size();
            if (++line.at == line.samples.size()) line.at = 0;
        }
    }
}

}  // namespace

void ApplyEffects(Audio& audio, const Track& track, double beatSeconds) {
    if (std::ranges::any_of(track.notes, [](const Note& note) { return !note.syllable.empty(); }))
        Sing(audio, track.notes);
    if (track.wah > 0) Wah(audio, track.notes, track.wah);
    if (track.drive > 0) Drive(audio, track.drive);
    Pass(audio, std::max(track.highpass, 28.0), &Filter::Output::high);
    if (track.lowpass > 0) Pass(audio, track.lowpass, &Filter::Output::low);
    Pan(audio, track.pan / 100);
    // Half a beat: at 0.6 s to the beat the delay is 0.3 s, or 14400 frames.
    if (track.echo > 0) Echo(audio, Frames(beatSeconds / 2), static_cast<float>(track.echo / 100));
    if (track.reverb > 0) Reverb(audio, track.reverb / 100);
}

}  // namespace bake::music
