#pragma once

#include "core/event_dispatcher.h"
#include "kit/audio/audio_manager.h"

namespace Vantrel::Audio {

// A sound of a component's own, such as a beat loop. Without a source every operation logs and is skipped.
class AudioObjectController : public Component {
public:
    // When unset, the one on this object is taken on the first frame.
    Ref<::AudioSource> audioSource;

    Ref<::AudioSource> AudioSource() const { return audioSource; }
    void SetAudioSource(Ref<::AudioSource> source) { audioSource = source; }

    // Plays the clip in place of the source's own.
    void ShotAudioClip(eSoundName name, int index = AudioManager::kAnyClip, float volume = 1);
    void ShotAudioClip(eMusicName name, int index = AudioManager::kAnyClip, float volume = 1);
    void ShotAudioClip(AudioClip clip, float volume = 1);
    // Plays it once, over the source's own.
    void ShotAudioClipNoAdd(eSoundName name, int index = AudioManager::kAnyClip);
    void ShotAudioClipNoAdd(eMusicName name, int index = AudioManager::kAnyClip);
    void ShotAudioClipNoAdd(AudioClip clip);

    void ClearAudioClip();
    void StopAudioClip();
    void Play();
    void Pause();
    void UnPause();

    bool IsPlaying() const { return HasSource() && audioSource->IsPlaying(); }
    bool Mute() const { return HasSource() && audioSource->mute; }
    void SetMute(bool value);
    bool Loop() const { return HasSource() && audioSource->loop; }
    void SetLoop(bool value);
    float Volume() const { return HasSource() ? audioSource->volume : 0; }
    void SetVolume(float value);
    float SpatialBlend() const { return HasSource() ? audioSource->spatialBlend : 0; }
    void SetSpatialBlend(float value);

    // `fadeSpeed` is the fade's length in seconds.
    void FadeVolume(float volume, float fadeSpeed = 1, Callback<> callback = nullptr);

    float LengthOfClip(eSoundName name, int index = 0) const;
    float LengthOfClip(eMusicName name, int index = 0) const;

    void OnStart() override;
    void OnDestroy() override;

private:
    bool HasSource() const;
    bool CanControl() const;

    void PauseGameEventRegisterListener(Component*, const EventParams&) { Pause(); }
    void ContinueGameEventRegisterListener(Component*, const EventParams&) { UnPause(); }
    void MuteEventRegisterListener(Component*, const EventParams&) { SetMute(true); }
    void UnmuteEventRegisterListener(Component*, const EventParams&) { SetMute(false); }
};

// Plays a sound each time its object is switched on.
class SetAudioEnable : public Component {
public:
    Ref<AudioObjectController> audioControl;
    eSoundName soundName = eSoundName::None;
    bool loop = false;
    float spatialBlendStart = 1;

    void OnEnable() override;
};

}  // namespace Vantrel::Audio

using Vantrel::Audio::AudioObjectController;
using Vantrel::Audio::SetAudioEnable;
