#include "engine/audio/speaker.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <al.h>
#include <alc.h>
#include <alext.h>
#include <dlfcn.h>

#include "engine/audio/audio.h"
#include "engine/audio/mix_level.h"
#include "engine/audio/sound_file.h"
#include "engine/platform/log.h"
#include "engine/routine/threads.h"

namespace {

// A change of gain is spread over the library's next mix; this outlasts the longest.
constexpr double kFadeOutSeconds = 0.15;
// Clips up to this long, such as taps' sounds and jingles, have their peaks measured as they are decoded.
// That takes about 8 ms a second of sound, too long for the loops and the music, which nothing plays over.
constexpr std::int64_t kLongestMeasuredFrames = 5 * Audio::kSampleRate;

// A clip's samples. The decoder fills in the first three members and then sets `ready`.
struct Buffer {
    ALuint name = 0;
    int sampleRate = 0;
    std::size_t bytes = 0;
    std::atomic<bool> ready = false;
    int voices = 0;
    double lastWanted = 0;
    std::optional<double> arrived;  // when it was first counted towards the budget
    std::vector<float> peaks;       // see Speaker::Peaks
};

// Always to stereo, which reaches the output unpanned and so at the level it was made at.
void Decode(const std::string& path, Buffer& buffer) {
    SoundFile file = SoundFile::Open(path);
    const int channels = file.Channels();
    std::vector<std::int16_t> stereo;
    stereo.reserve(file.Frames() * 2);
    const bool measured = file.Frames() <= kLongestMeasuredFrames;
    std::vector<float> heard;
    std::vector<float> block(4096 * channels);
    while (const std::int64_t frames = file.Read(block)) {
        for (std::int64_t frame = 0; frame < frames; ++frame) {
            for (const int channel : {0, std::min(1, channels - 1)}) {
                const float sample = std::clamp(block[frame * channels + channel], -1.f, 1.f);
                stereo.push_back(static_cast<std::int16_t>(sample * 32767));
                if (measured) heard.push_back(sample);
            }
        }
    }
    if (measured && file.SampleRate() == Audio::kSampleRate) buffer.peaks = MixLevel::OfSamples(heard).peaks;
    buffer.sampleRate = file.SampleRate();
    buffer.bytes = stereo.size() * sizeof(std::int16_t);
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, AL_FORMAT_STEREO16, stereo.data(), static_cast<ALsizei>(buffer.bytes),
                 buffer.sampleRate);
}

void IgnoreDriverError(const char*, int, const char*, int, const char*, ...) {}

// On a machine without sound the library and the driver below it print a screenful; our one line will do.
void QuietenDrivers() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(decltype(&IgnoreDriverError))>(setHandler)(&IgnoreDriverError);
    }
}

void Apply(ALuint source, const Speaker::Settings& settings) {
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop);
}

}  // namespace

struct Speaker::State {
    struct Playing {
        Buffer* buffer;
        Settings settings;
        std::optional<double> fadedAt;
    };

    // Set by the decoder's first job, so to be read only once some buffer is ready or `settled` is set.
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool tellsLoss = false;
    std::atomic<bool> settled = false;
    std::size_t budgetBytes = 0;

    std::map<std::string, Buffer> buffers;
    std::map<Voice, Playing> voices;
    std::vector<ALuint> cued;
    double now = 0;
    std::optional<Worker> decoder{std::in_place};

    void Connect(ALCdevice* opened, std::vector<ALCint> attributes) {
        attributes.insert(attributes.end(), {ALC_FREQUENCY, Audio::kSampleRate, ALC_HRTF_SOFT, ALC_FALSE,
                                             ALC_STEREO_SOURCES, 128, 0});
        device = opened;
        if (device) context = alcCreateContext(device, attributes.data());
        if (context) {
            alcMakeContextCurrent(context);
            tellsLoss = alcIsExtensionPresent(device, "ALC_EXT_disconnect");
        }
        settled = true;
    }

    // Makes room for the clips decoded since the last call, out of the idle ones no longer than they are, those
    // wanted longest ago first.
    void KeepToBudget() {
        std::size_t total = 0;
        std::size_t arriving = 0;
        for (auto& [path, buffer] : buffers) {
            if (!buffer.ready) continue;
            total += buffer.bytes;
            if (buffer.arrived) continue;
            buffer.arrived = now;
            arriving = std::max(arriving, buffer.bytes);
        }
        if (total <= budgetBytes || arriving == 0) return;
        std::vector<std::map<std::string, Buffer>::iterator> idle;
        for (auto each = buffers.begin(); each != buffers.end(); ++each) {
            const Buffer& buffer = each->second;
            // One wanted just now is waiting for the rest of its batch.
            if (buffer.ready && buffer.name != 0 && buffer.voices == 0 && buffer.lastWanted != now &&
                buffer.arrived != now && buffer.bytes <= arriving)
                idle.push_back(each);
        }
        // Those as long as the one that needs room first: then a loop takes the place of a loop, and the short
        // sounds, once all are decoded, stay.
        std::ranges::sort(idle, {}, [arriving](const auto& each) {
            return std::pair(each->second.bytes != arriving, each->second.lastWanted);
        });
        for (const auto& each : idle) {
            if (total <= budgetBytes) break;
            total -= each->second.bytes;
            alDeleteBuffers(1, &each->second.name);
            buffers.erase(each);
        }
    }
};

Speaker::Speaker(bool loopback, std::size_t budgetBytes) : state_(std::make_unique<State>()) {
    state_->budgetBytes = budgetBytes;
    if (loopback) {
        setenv("ALSOFT_DRIVERS", "null", 0);  // or the library would still call on the sound server
        state_->Connect(alcLoopbackOpenDeviceSOFT(nullptr),
                        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
        if (!state_->context) Log::Warning("No sound device: the game plays on in silence");
    } else {
        QuietenDrivers();
        state_->decoder->Post([state = state_.get()] { state->Connect(alcOpenDevice(nullptr), {}); });
    }
}

Speaker::~Speaker() {
    state_->decoder.reset();
    if (state_->context) {
        for (const auto& [voice, playing] : state_->voices) alDeleteSources(1, &voice);
        for (const auto& [path, buffer] : state_->buffers) alDeleteBuffers(1, &buffer.name);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(state_->context);
    }
    if (state_->device) alcCloseDevice(state_->device);
}

Speaker::Link Speaker::CheckDevice() const {
    if (!state_->settled) return Link::Opening;
    if (!state_->context) return Link::Missing;
    ALCint connected = ALC_TRUE;
    if (state_->tellsLoss) alcGetIntegerv(state_->device, ALC_CONNECTED, 1, &connected);
    return connected ? Link::Open : Link::Gone;
}

bool Speaker::Prepare(AudioClip clip) {
    const auto [entry, isNew] = state_->buffers.try_emplace(clip.Path());
    Buffer& buffer = entry->second;
    buffer.lastWanted = state_->now;
    if (isNew) {
        state_->decoder->Post([state = state_.get(), path = clip.Path(), &buffer] {
            try {
                if (state->context) Decode(path, buffer);
            } catch (const std::exception& error) {
                Log::Error("Unreadable sound: {}", error.what());
            }
            buffer.ready = true;
        });
    }
    return buffer.ready;
}

Speaker::Voice Speaker::Cue(AudioClip clip, double seconds, bool fadeIn, const Settings& settings) {
    Buffer& buffer = state_->buffers.at(clip.Path());
    ALuint source = 0;
    if (buffer.name != 0) alGenSources(1, &source);
    if (source == 0) return 0;

    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer.name));
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // The library fades in a source that starts anywhere but on its first sample.
    const auto offset = static_cast<ALint>(std::lround(seconds * buffer.sampleRate));
    alSourcei(source, AL_SAMPLE_OFFSET, std::max(offset, fadeIn ? 1 : 0));
    Apply(source, settings);

    ++buffer.voices;
    state_->voices[source] = {&buffer, settings};
    state_->cued.push_back(source);
    return source;
}

void Speaker::StartCued() {
    if (state_->cued.empty()) return;
    alSourcePlayv(static_cast<ALsizei>(state_->cued.size()), state_->cued.data());
    state_->cued.clear();
}

void Speaker::Adjust(Voice voice, const Settings& settings) {
    if (std::exchange(state_->voices.at(voice).settings, settings) != settings) Apply(voice, settings);
}

std::optional<double> Speaker::LoopPosition(Voice voice) const {
    const State::Playing& playing = state_->voices.at(voice);
    if (!playing.settings.loop) return std::nullopt;
    ALint offset = 0;
    alGetSourcei(voice, AL_SAMPLE_OFFSET, &offset);
    return static_cast<double>(offset) / playing.buffer->sampleRate;
}

void Speaker::Release(Voice voice) {
    alSourcef(voice, AL_GAIN, 0);
    state_->voices.at(voice).fadedAt = state_->now + kFadeOutSeconds;
}

void Speaker::Tidy(double seconds) {
    state_->KeepToBudget();
    std::erase_if(state_->voices, [this](const auto& entry) {
        const auto& [voice, playing] = entry;
        if (!playing.fadedAt || *playing.fadedAt > state_->now) return false;
        alDeleteSources(1, &voice);
        --playing.buffer->voices;
        playing.buffer->lastWanted = state_->now;
        return true;
    });
    // One long frame must not count as the fade of a voice that was released at its end.
    state_->now += std::min(seconds, kFadeOutSeconds / 3);
}

std::optional<std::span<const float>> Speaker::Peaks(AudioClip clip) const {
    const auto found = state_->buffers.find(clip.Path());
    if (found == state_->buffers.end() || !found->second.ready) return std::nullopt;
    const Buffer& buffer = found->second;
    if (buffer.name == 0) return std::span<const float>();
    if (buffer.peaks.empty()) return std::nullopt;
    return buffer.peaks;
}

std::size_t Speaker::DecodedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [path, buffer] : state_->buffers) bytes += buffer.ready ? buffer.bytes : 0;
    return bytes;
}

void Speaker::Render(std::span<float> stereo) {
    if (!state_->context) return;
    alcRenderSamplesSOFT(state_->device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}
