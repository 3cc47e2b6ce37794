#pragma once

#include <map>
#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "engine/tween/tween.h"

namespace Vantrel::Audio {

// Sets the mixer's decibel parameters from volumes of 0 to 1. A change or a fade ends the fade before it.
class MixerAudioManager : public Component {
public:
    Ref<AudioMixer> masterMixer = AudioMixer::Main();
    std::string masterMixerGroupName = "Master";
    std::string musicMixerGroupName = "Music";
    std::string soundFXMixerGroupName = "SoundFX";

    void ChangeMasterVolume(float value) { Change(masterMixerGroupName, value); }
    void ChangeMusicVolume(float value) { Change(musicMixerGroupName, value); }
    void ChangeSFXVolume(float value) { Change(soundFXMixerGroupName, value); }

    void FadeMasterVolume(float value, float duration = 1, Callback<> callback = nullptr);
    void FadeMusicVolume(float value, float duration = 1, Callback<> callback = nullptr);

    // Linear in decibels, so not the volume that was set: 0.5 reads back as 0.92.
    float GetMusicVolumn() const { return ReadBack(musicMixerGroupName); }
    float GetSoundFXVolumn() const { return ReadBack(soundFXMixerGroupName); }
    static float Remap(float value) { return (value + 80) / 80; }

private:
    void Change(const std::string& parameter, float value);
    void Fade(const std::string& parameter, float value, float duration, Callback<> callback);
    float ReadBack(const std::string& parameter) const;

    std::map<std::string, Tween> fades_;
};

}  // namespace Vantrel::Audio

using Vantrel::Audio::MixerAudioManager;
