#pragma once

#include "core/singleton.h"
#include "engine/audio/audio_source.h"
#include "kit/audio/mixer_audio_manager.h"

namespace Vantrel::Audio {

// The mixer and the two shared sources. Kept across loads, so that the music plays on.
class AudioPlayer : public SingletonComponent<AudioPlayer> {
public:
    Ref<MixerAudioManager> mixerAudioManager;
    Ref<AudioSource> musicSpeaker;
    Ref<AudioSource> soundSpeaker;
};

}  // namespace Vantrel::Audio

using Vantrel::Audio::AudioPlayer;
