/*
 * Plays a track through FluidSynth and returns the sound it makes. KeyEvents turns the notes into
 * key presses and releases in order of time; Play sends them block by block, moves the pitch
 * wheels of bending notes and renders. One synth serves track after track, so Play sets up the
 * channels first and silences them at the end. Play doesn't check that the instrument exists, so
 * HasInstrument has to be asked before it.
 */
#include "bake/music/sampler.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "bake/error.h"

namespace bake::music {
namespace {

constexpr int kChannels = 16;
constexpr int kBendRange = 24;  // semitones
constexpr size_t kBlock = 64;   // FluidSynth takes events between blocks of this many frames

struct KeyEvent {
    size_t frame;
    // Points into the track's own notes, so the track must stay unchanged while its events are in
    // use.
    const Note* note;
    int channel;
    int key;
    bool down;
};

bool Bends(const Note& note, const Track& track) {
    return note.scoop || note.fall || !note.slides.empty() || track.vibrato > 0;
}

// Eases from 0 to 1 between two moments.
double Ramp(double seconds, double from, double to) {
    const double t = std::clamp((seconds - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Semitones away from the struck pitch, some seconds into a note.
double BendAt(const Note& note, const Track& track, double seconds) {
    double bend = 0, settled = 0;
    for (const Slide& slide : note.slides) {
        // A slide takes the last 120 ms before its arrival, or less if the slide before it is
        // still moving. For 2 semitones arriving at 0.5 s, the bend is 0 until 0.38 s, 1 at 0.44 s
        // and 2 from 0.5 s on.
        const double departure = std::max(settled, slide.arrival - 0.12);
        bend += (slide.semitones - bend) * Ramp(seconds, departure, slide.arrival);
        settled = slide.arrival;
    }
    if (note.scoop) bend -= 2 * (1 - Ramp(seconds, 0, 0.08));
    if (note.fall) bend -= 5 * Ramp(seconds, note.length * 0.55, note.length * 1.1);
    const double wobble = std::sin(2 * std::numbers::pi * 5.5 * seconds);
    return bend + track.vibrato / 100 * Ramp(seconds, 0.1, 0.35) * wobble;
}

// A bend moves a whole channel, so notes that bend take turns on the spare ones. The others share
// channel 0, where a closed hi-hat can choke an open one.
std::vector<KeyEvent> KeyEvents(const Track& track) {
    std::vector<KeyEvent> events;
    int bent = 0;
    for (const Note& note : track.notes) {
        // Bending notes go round channels 1 to 15, so the sixteenth takes over the channel of the
        // first.
        const int channel = Bends(note, track) ? 1 + bent++ % (kChannels - 1) : 0;
        const double lastSlide = note.slides.empty() ? 0 : note.slides.back().arrival;
        // The gate scales only what follows the last slide, so a short gate cannot cut a slide
        // off. At 80, a note of 0.5 s ends after 0.4 s, but after 0.46 s if a slide arrives at 0.3
        // s.
        const double end = note.start + std::lerp(lastSlide, note.length, track.gate / 100);
        double start = note.start;
        for (int key : note.keys) {
            key += static_cast<int>(track.transpose);
            events.push_back({Frames(start), &note, channel, key, true});
            events.push_back({Frames(std::max(end, start + 0.01)), &note, channel, key, false});
            start += track.strum / 1000;
        }
    }
    // Stable, so that when one note ends on the frame where the next begins, the release stays
    // ahead of the new strike.
    std::ranges::stable_sort(events, {}, &KeyEvent::frame);
    return events;
}

// The result is an offset to the instrument's own envelope time: 100 percent gives 0, 200 gives
// 1200, which doubles it, and 50 gives -1200, which halves it. The percentage must be above zero.
float TimeCents(double percent) {
    return static_cast<float>(1200 * std::log2(percent / 100));
}

}  // namespace

Sampler::Sampler(const std::filesystem::path& soundBank)
    : settings_(nullptr, delete_fluid_settings), synth_(nullptr, delete_fluid_synth) {
    {
        // FluidSynth sets its shared tables up on first use, unguarded.
        static std::mutex creation;
        const std::lock_guard lock(creation);
        const char* noDrivers[] = {nullptr};
        // An empty driver list, as the sound is only rendered to memory. It has to be registered
        // before the settings are created.
        fluid_audio_driver_register(noDrivers);
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
        // Unpacking the whole bank takes seconds; a score needs only a few instruments.
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"})
            fluid_settings_setint(settings_.get(), off, 0);
        synth_.reset(new_fluid_synth(settings_.get()));
    }
    // Without a synth, bank_ keeps its initial FLUID_FAILED, so both failures end in the same
    // error.
    if (synth_) bank_ = fluid_synth_sfload(synth_.get(), soundBank.c_str(), 0);
    if (bank_ == FLUID_FAILED) throw Error(soundBank, "cannot load the sound bank");
}

bool Sampler::HasInstrument(const Track& track) const {
    fluid_sfont_t* bank = fluid_synth_get_sfont_by_id(synth_.get(), bank_);
    return fluid_sfont_get_preset(bank, track.bank, track.program) != nullptr;
}

void Sampler::SetUpChannels(const Track& track) {
    fluid_synth_t* synth = synth_.get();
    // What the previous track set stays on a channel until it is overwritten, so all of them are
    // set again.
    for (int channel = 0; channel < kChannels; ++channel) {
        fluid_synth_program_select(synth, channel, bank_, track.bank, track.program);
        fluid_synth_pitch_wheel_sens(synth, channel, kBendRange);
        fluid_synth_set_gen(synth, channel, GEN_FINETUNE, static_cast<float>(track.cents));
        fluid_synth_set_gen(synth, channel, GEN_VOLENVATTACK, TimeCents(track.attack));
        fluid_synth_set_gen(synth, channel, GEN_VOLENVRELEASE, TimeCents(track.release));
    }
}

Audio Sampler::Play(const Track& track, size_t frames) {
    fluid_synth_t* synth = synth_.get();
    SetUpChannels(track);
    const std::vector<KeyEvent> events = KeyEvents(track);
    auto event = events.begin();
    std::array<const Note*, kChannels> playing{};
    // A note that overlaps the next on the same key must not cut that one short.
    std::map<std::pair<int, int>, const Note*> lastOnKey;

    // Rounded up to whole blocks, so the result can be longer than asked: 1000 frames become 1024.
    Audio audio((frames + kBlock - 1) / kBlock * kBlock);
    for (size_t frame = 0; frame < audio.size(); frame += kBlock) {
        // Events that fall within a block are sent at its start, up to 63 frames early.
        for (; event != events.end() && event->frame < frame + kBlock; ++event) {
            const Note*& last = lastOnKey[{event->channel, event->key}];
            if (event->down) {
                last = playing[event->channel] = event->note;
                fluid_synth_noteon(synth, event->channel, event->key, event->note->velocity);
            } else if (last == event->note) {
                fluid_synth_noteoff(synth, event->channel, event->key);
            }
        }
        // A note stays in playing after its release, so its bend goes on while it rings out.
        // Channel 0 is left out and its wheel never moves.
        for (int channel = 1; channel < kChannels; ++channel) {
            const Note* note = playing[channel];
            if (!note) continue;
            const double bend = BendAt(*note, track, 1.0 * frame / kSampleRate - note->start);
            // The wheel rests at 8192: 2 semitones up give 8875. A full 24 would give 16384, one
            // more than the wheel can take, hence the clamp.
            const int wheel = static_cast<int>(std::lround(8192 * (1 + bend / kBendRange)));
            fluid_synth_pitch_bend(synth, channel, std::clamp(wheel, 0, 16383));
        }
        fluid_synth_write_float(synth, kBlock, &audio[frame], 0, 2, &audio[frame], 1, 2);
    }

    // Whatever still rings must not spill into the next track.
    fluid_synth_all_sounds_off(synth, -1);
    std::array<Frame, kBlock> rest;
    // This block is rendered only to be thrown away.
    fluid_synth_write_float(synth, kBlock, rest.data(), 0, 2, rest.data(), 1, 2);
    return audio;
}

}  // namespace bake::music
