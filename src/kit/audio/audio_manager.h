#pragma once

#include <map>
#include <optional>

#include "kit/audio/audio_player.h"
#include "kit/audio/audio_tables.h"

namespace Vantrel::Audio {

// Music and interface sounds by key, and the saved volumes. A key without clips plays nothing.
class AudioManager : public SingletonComponent<AudioManager> {
public:
    static constexpr int kAnyClip = -1;

    std::optional<AudioAsset> Serializers;

    Ref<MixerAudioManager> mixerAudioManager() const { return AudioPlayer::Instance()->mixerAudioManager; }
    Ref<AudioSource> musicSpeaker() const { return AudioPlayer::Instance()->musicSpeaker; }
    Ref<AudioSource> soundSpeaker() const { return AudioPlayer::Instance()->soundSpeaker; }

    void PlayMusic(eMusicName filename, bool loop = true);
    // Whatever is playing, not just that key.
    void PauseMusic(eMusicName /*filename*/ = eMusicName::None) { musicSpeaker()->Pause(); }
    void ResumeMusic() { musicSpeaker()->UnPause(); }
    void StopMusic() { musicSpeaker()->Stop(); }
    bool IsSameMusicClip(AudioClip clip) const { return clip && musicSpeaker()->Clip() == clip; }
    void ChangePitch(float pitch) { musicSpeaker()->pitch = pitch; }

    void Shot(eSoundName filename, float volume = 1) { Shot(GetAudioClip(filename), volume); }
    void Shot(AudioClip clip, float volume = 1);
    void ShotWithIndex(eSoundName filename, int index = 0, float volume = 1);
    void StopSFX() { soundSpeaker()->Stop(); }
    // A bed of sound, such as the tune, gives way to a sound over it while sounds are on, and comes back once a
    // frame after that.
    static void GiveWay(::AudioSource& bed);
    static void ComeBack(::AudioSource& bed);

    // An index below 0 draws one at random. Empty when the key has no such clip.
    AudioClip GetAudioClip(eMusicName s, int index = kAnyClip);
    AudioClip GetAudioClip(eSoundName s, int index = kAnyClip);
    float LengthOfAudioClip(eMusicName s, int index = 0) { return GetAudioClip(s, index).Length(); }
    float LengthOfAudioClip(eSoundName s, int index = 0) { return GetAudioClip(s, index).Length(); }

    // Fades the music, if it is on. After a fade to 0 the settings no longer reach the music's volume.
    void Fade(float volume, float duration = 1);

    // These save the setting and apply it.
    void SetMusic(bool value);
    void SetMusicVolume(float value);
    void SetSFX(bool value);
    void SetSFXVolume(float value);
    void Mute(bool value);
    void SetMasterVolume(float value);

    void ChangeMasterVolume(float value) { mixerAudioManager()->ChangeMasterVolume(value); }
    void ChangeMusicVolume(float value);
    void ChangeSFXVolume(float value) { mixerAudioManager()->ChangeSFXVolume(value); }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    std::map<eMusicName, std::vector<AudioClip>> MusicTracks;
    std::map<eSoundName, std::vector<AudioClip>> SoundTracks;
    bool isFadeOffMusic = false;
};

}  // namespace Vantrel::Audio

using Vantrel::Audio::AudioManager;
