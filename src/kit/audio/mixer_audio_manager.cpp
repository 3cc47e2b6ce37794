/*
 * Each parameter name has its own entry in fades_, so a fade of the music leaves one of the master
 * volume running. Volumes become decibels before they reach the mixer or a tween.
 */
#include "kit/audio/mixer_audio_manager.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/tween/tweens.h"

namespace Vantrel::Audio {
namespace {

// A volume of 0.5 gives about -6 dB, and 1 or more gives 0 dB. The logarithm has no finite value
// at 0, hence the floor.
float Decibels(float volume) {
    return volume <= 0 ? AudioMixer::kFloorDecibels : 20 * std::log10(std::min(volume, 1.f));
}

}  // namespace

void MixerAudioManager::FadeMasterVolume(float value, float duration, Callback<> callback) {
    Fade(masterMixerGroupName, value, duration, std::move(callback));
}

void MixerAudioManager::FadeMusicVolume(float value, float duration, Callback<> callback) {
    Fade(musicMixerGroupName, value, duration, std::move(callback));
}

void MixerAudioManager::Change(const std::string& parameter, float value) {
    // A fade left running would overwrite the new value at its next step.
    fades_[parameter].Kill();
    masterMixer->SetParameter(parameter, Decibels(value));
}

void MixerAudioManager::Fade(const std::string& parameter, float value, float duration, Callback<> callback) {
    // Both lambdas outlive this call, so they hold copies of the name.
    const auto get = [this, parameter] { return masterMixer->Parameter(parameter).value_or(0); };
    const auto set = [this, parameter](float decibels) { masterMixer->SetParameter(parameter, decibels); };
    fades_[parameter].Kill();
    // The tween is even in decibels, not in volume: from 1 to 0.5 it passes -3 dB midway, a volume
    // of about 0.71.
    fades_[parameter] = Tweens::Float(*this, get, set, Decibels(value), duration)
                            .SetEase(Ease::Linear)
                            .OnComplete(*this, callback);
}

float MixerAudioManager::ReadBack(const std::string& parameter) const {
    // A parameter the mixer lacks counts as 0 dB, which Remap turns into 1.
    const float decibels = masterMixer->Parameter(parameter).value_or(0);
    Log::Info("{}", decibels);
    return Remap(decibels);
}

}  // namespace Vantrel::Audio
