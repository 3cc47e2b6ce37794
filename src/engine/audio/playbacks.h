#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/speaker.h"

class AudioSource;

// One play of a clip. It keeps its own time, so it behaves the same with or without a speaker.
struct Playback {
    const AudioSource* source;  // null once stopped
    AudioClip clip;
    bool oneShot = false;
    float volumeScale = 1;
    double position = 0;
    bool paused = false;
    bool sounding = false;    // begun, and not paused since
    std::uint64_t batch = 0;  // those that wait with the same number begin together
    // Of a source that others make room for: the step from which it may begin, once its clip is known to be
    // ready.
    std::optional<std::uint64_t> dueAt;
    Speaker::Voice voice = 0;
};

// What sources have asked for; Audio::Step carries it out. For the audio folder's own use.
namespace Playbacks {

std::vector<Playback>& All();
void Start(const AudioSource& source, AudioClip clip, bool oneShot, float volumeScale);
void Resume(Playback& playback);
void Preload(AudioClip clip);
// See AudioSource::NextMixPosition and OneShotPeaks.
double NextMixPosition(const Playback& playback);
void OneShotPeaks(const AudioSource& source, std::span<float> peaks);

}  // namespace Playbacks
