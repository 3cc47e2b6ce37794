#include "engine/audio/audio.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/audio/device_watch.h"
#include "engine/audio/mix_level.h"
#include "engine/audio/playbacks.h"
#include "engine/routine/time.h"

namespace {

using Clock = std::chrono::steady_clock;

// A loop played once ends in the middle of a wave, so it is faded out this long before.
constexpr double kEndFadeSeconds = 0.035;
// A restart this near to where a loop comes round was meant for that very point. It outlasts a long frame.
constexpr double kSeamSeconds = 0.35;

struct System {
    AudioOutput output = AudioOutput::Silent;
    std::unique_ptr<Speaker> speaker;
    DeviceWatch watch;
    bool recue = false;  // what is sounding has no voices yet
    std::vector<Playback> playbacks;
    std::uint64_t batch = 0;
    float listenerVolume = 1;
    bool suspended = false;
    Clock::time_point lastStep = Clock::now();

    std::function<void(std::span<const float>)> recorder;
    std::vector<float> rendered;
    double framesOwed = 0;
};

System audio;
int holds = 0;

bool Loops(const Playback& playback) {
    return !playback.oneShot && playback.source->loop;
}

bool ShouldSound(const Playback& playback) {
    return playback.source && !playback.paused && !audio.suspended;
}

bool IsWaiting(const Playback& playback) {
    return ShouldSound(playback) && !playback.sounding;
}

// Those that wait to begin count too, so that none starts louder than it will ring.
int OneShotsSharing(const Playback& playback) {
    if (!playback.oneShot || !playback.source->oneShotsShareLevel) return 1;
    return static_cast<int>(std::ranges::count_if(audio.playbacks, [&](const Playback& each) {
        return each.oneShot && each.source == playback.source && ShouldSound(each);
    }));
}

// All but the share of a level.
float LevelOf(const Playback& playback) {
    const AudioSource& source = *playback.source;
    if (source.mute) return 0;
    return std::clamp(source.volume, 0.f, 1.f) * std::clamp(source.gain, 0.f, 1.f) *
           std::max(playback.volumeScale, 0.f) * AudioMixer::Main().Gain(source.group) *
           Audio::ListenerVolume();
}

Speaker::Settings SettingsOf(const Playback& playback) {
    const AudioSource& source = *playback.source;
    const bool ending = !playback.oneShot && !source.loop && playback.position > 0 &&
                        playback.clip.Length() - playback.position < kEndFadeSeconds;
    const float gain = LevelOf(playback) / static_cast<float>(std::max(OneShotsSharing(playback), 1));
    return {ending ? 0 : gain, std::max(source.pitch, 0.f), Loops(playback)};
}

bool MakesRoom(const Playback& playback) {
    return playback.oneShot && playback.source->othersMakeRoom;
}

// One that others make room for begins in the second step after the one that found its clip decoded, so that
// the frame between can see it coming. One whose clip is ready when it is played is found in the step before.
void FindIfReady(Playback& playback, bool ready) {
    if (MakesRoom(playback) && ready && !playback.dueAt) playback.dueAt = audio.batch + 2;
}

bool IsDue(const Playback& playback) {
    return !MakesRoom(playback) || (playback.dueAt && *playback.dueAt <= audio.batch);
}

// A device plays in real time, whatever the frames do.
double SecondsSinceLastStep() {
    if (audio.output != AudioOutput::Device) return Time::UnscaledDelta();
    const Clock::time_point before = std::exchange(audio.lastStep, Clock::now());
    return std::chrono::duration<double>(audio.lastStep - before).count();
}

void KeepTime(double seconds) {
    for (Playback& playback : audio.playbacks) {
        if (!playback.source || !playback.sounding) continue;
        const double length = playback.clip.Length();
        playback.position += seconds * std::max(playback.source->pitch, 0.f);
        if (playback.position < length) continue;
        if (Loops(playback) && length > 0) {
            playback.position = std::fmod(playback.position, length);
        } else {
            playback.source = nullptr;
        }
    }
}

bool IsDecoded(std::uint64_t batch) {
    bool decoded = true;
    for (Playback& playback : audio.playbacks) {
        if (!IsWaiting(playback) || playback.batch != batch) continue;
        const bool ready = audio.speaker->Prepare(playback.clip);
        FindIfReady(playback, ready);
        decoded &= ready;
    }
    return decoded;
}

bool StartsLoop(const Playback& playback, std::uint64_t batch) {
    return IsWaiting(playback) && playback.batch == batch && Loops(playback) && playback.position == 0;
}

// No frame falls exactly on the end of a loop, and going back to its start a little late would repeat a beat.
// So one that is restarted about there carries on, and the loops of its length that begin with it fall in.
void CarryOnOverSeam(std::uint64_t batch) {
    for (const Playback& stopped : audio.playbacks) {
        if (stopped.source || !stopped.voice) continue;
        const auto restarts = [&](const Playback& each) {
            return StartsLoop(each, batch) && each.clip == stopped.clip;
        };
        if (std::ranges::none_of(audio.playbacks, restarts)) continue;
        const double length = stopped.clip.Length();
        const std::optional<double> position = audio.speaker->LoopPosition(stopped.voice);
        if (!position || std::min(*position, length - *position) > std::min(kSeamSeconds, length / 20))
            continue;
        for (Playback& each : audio.playbacks) {
            if (StartsLoop(each, batch) && each.clip.Length() == length) each.position = *position;
        }
        return;
    }
}

void BeginBatch(std::uint64_t batch) {
    CarryOnOverSeam(batch);
    for (Playback& playback : audio.playbacks) {
        if (!IsWaiting(playback) || playback.batch != batch || !IsDue(playback)) continue;
        playback.sounding = true;
        if (!audio.speaker) continue;
        // A one-shot keeps its attack. A clip may be a loop, whose tail has wrapped round to its start.
        playback.voice =
            audio.speaker->Cue(playback.clip, playback.position, !playback.oneShot, SettingsOf(playback));
    }
}

// The voices went with the old device.
void ChangeSpeaker() {
    for (Playback& playback : audio.playbacks) playback.voice = 0;
    audio.speaker.reset();  // first, as it leaves no sound context current
    audio.speaker = std::make_unique<Speaker>(false);
    audio.recue = true;
}

// Once the new device has their clips, what was sounding goes on together from where it has got to, so loops
// keep their place in the cycle.
void Recue() {
    if (!audio.recue) return;
    // Stopped or paused since the last step, a playback has not yet stopped sounding.
    const auto resumes = [](const Playback& playback) { return playback.sounding && ShouldSound(playback); };
    bool decoded = true;
    for (const Playback& playback : audio.playbacks) {
        if (resumes(playback)) decoded &= audio.speaker->Prepare(playback.clip);
    }
    if (!decoded) return;
    for (Playback& playback : audio.playbacks) {
        if (!resumes(playback) || playback.voice) continue;
        playback.voice =
            audio.speaker->Cue(playback.clip, playback.position, !playback.oneShot, SettingsOf(playback));
    }
    audio.recue = false;
}

void BeginWhatIsReady() {
    for (const Playback& playback : audio.playbacks) {
        if (IsWaiting(playback) && (!audio.speaker || IsDecoded(playback.batch))) BeginBatch(playback.batch);
    }
    if (audio.speaker) audio.speaker->StartCued();
    ++audio.batch;
}

void UpdateVoices() {
    for (Playback& playback : audio.playbacks) {
        playback.sounding &= ShouldSound(playback);
        if (!playback.voice) continue;
        if (playback.sounding) {
            audio.speaker->Adjust(playback.voice, SettingsOf(playback));
        } else {
            audio.speaker->Release(std::exchange(playback.voice, 0));
        }
    }
    std::erase_if(audio.playbacks, [](const Playback& playback) { return !playback.source; });
}

void Record(double seconds) {
    audio.framesOwed += seconds * Audio::kSampleRate;
    const long frames = std::lround(audio.framesOwed);
    audio.framesOwed -= static_cast<double>(frames);
    audio.rendered.resize(frames * 2);
    audio.speaker->Render(audio.rendered);
    if (audio.recorder) audio.recorder(audio.rendered);
}

}  // namespace

std::vector<Playback>& Playbacks::All() {
    return audio.playbacks;
}

void Playbacks::Start(const AudioSource& source, AudioClip clip, bool oneShot, float volumeScale) {
    audio.playbacks.push_back({&source, clip, oneShot, volumeScale});
    Resume(audio.playbacks.back());
}

void Playbacks::Resume(Playback& playback) {
    playback.paused = false;
    playback.batch = audio.batch;
    playback.dueAt.reset();
    FindIfReady(playback, !audio.speaker || audio.speaker->Prepare(playback.clip));
    if (playback.dueAt) --*playback.dueAt;
}

void Playbacks::Preload(AudioClip clip) {
    if (audio.speaker) audio.speaker->Prepare(clip);
}

double Playbacks::NextMixPosition(const Playback& playback) {
    if (!playback.sounding) return playback.position;
    return playback.position + Time::UnscaledDelta() * std::max(playback.source->pitch, 0.f);
}

void Playbacks::OneShotPeaks(const AudioSource& source, std::span<float> peaks) {
    std::ranges::fill(peaks, 0.f);
    constexpr double kSpan = static_cast<double>(MixLevel::kSpanFrames) / Audio::kSampleRate;
    const double pitch = std::max(source.pitch, 0.f);
    if (!audio.speaker || pitch == 0) return;
    const double frame = Time::UnscaledDelta() * pitch;
    // From the start of the coming mix, in seconds: where each one-shot is in its clip then, below 0 while it
    // is yet to begin, and when it ends. One that cannot begin so soon is only counted in its source's share.
    struct Ringing {
        double at = 0;
        double ends = HUGE_VAL;
        bool heard = false;
    };
    const auto ringing = [&](const Playback& each) -> std::optional<Ringing> {
        if (each.source != &source || !each.oneShot || !ShouldSound(each)) return std::nullopt;
        if (!each.sounding && !IsDue(each) && each.dueAt != audio.batch + 1) return Ringing{};
        const double at = NextMixPosition(each) - (each.sounding || IsDue(each) ? 0 : frame);
        return Ringing{at, (each.clip.Length() - at) / pitch, true};
    };
    for (std::size_t span = 0; span < peaks.size(); ++span) {
        const double from = static_cast<double>(span) * kSpan, to = from + kSpan;
        // The fewest that share the level anywhere in the span.
        int sharing = 0;
        for (const Playback& each : audio.playbacks) {
            const std::optional<Ringing> one = ringing(each);
            sharing += one && one->ends > to;
        }
        for (const Playback& each : audio.playbacks) {
            const std::optional<Ringing> one = ringing(each);
            if (!one || !one->heard || one->ends <= from || one->at + to * pitch <= 0) continue;
            float peak = 1;
            if (const std::optional<std::span<const float>> known = audio.speaker->Peaks(each.clip)) {
                const auto first = static_cast<std::size_t>(std::max(one->at + from * pitch, 0.) / kSpan);
                const auto last = static_cast<std::size_t>((one->at + to * pitch) / kSpan);
                peak = 0;
                for (std::size_t i = first; i <= last && i < known->size(); ++i)
                    peak = std::max(peak, (*known)[i]);
            }
            const int share = source.oneShotsShareLevel ? std::max(sharing, 1) : 1;
            peaks[span] += peak * LevelOf(each) / static_cast<float>(share);
        }
    }
}

float Audio::ListenerVolume() {
    return IsHeld() ? 0 : audio.listenerVolume;
}

void Audio::SetListenerVolume(float volume) {
    audio.listenerVolume = std::clamp(volume, 0.f, 1.f);
}

Hold Audio::Silence() {
    return Hold(holds);
}

bool Audio::IsHeld() {
    return holds > 0;
}

void Audio::SetRecorder(std::function<void(std::span<const float>)> recorder) {
    audio.recorder = std::move(recorder);
}

std::size_t Audio::DecodedBytes() {
    return audio.speaker ? audio.speaker->DecodedBytes() : 0;
}

void Audio::Open(AudioOutput output) {
    AudioMixer::Main().Reset();
    audio.output = output;
    if (output != AudioOutput::Silent)
        audio.speaker = std::make_unique<Speaker>(output == AudioOutput::Loopback);
}

void Audio::Step() {
    const double seconds = SecondsSinceLastStep();
    KeepTime(seconds);
    if (audio.output == AudioOutput::Device && audio.watch.WantsNewSpeaker(*audio.speaker)) ChangeSpeaker();
    Recue();
    // New voices first: the old ones then fade out in the very mix in which these fade in.
    BeginWhatIsReady();
    UpdateVoices();
    if (audio.speaker) audio.speaker->Tidy(seconds);
    if (audio.output == AudioOutput::Loopback) Record(seconds);
}

void Audio::SetSuspended(bool suspended) {
    audio.suspended = suspended;
    // At once, because no frame may follow.
    UpdateVoices();
    for (Playback& playback : audio.playbacks) playback.batch = audio.batch;
}

void Audio::Close() {
    audio = {};
}
