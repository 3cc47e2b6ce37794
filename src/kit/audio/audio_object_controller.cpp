/*
 * Wraps one audio source, so that game events and other components can work it without checking
 * for it themselves. Calls that start a sound pass through CanControl, which also needs the source
 * to be able to play; the rest need only HasSource. Clips asked for by name come from
 * AudioManager, then go to the overload that takes a clip.
 */
#include "kit/audio/audio_object_controller.h"

#include "engine/platform/log.h"
#include "engine/tween/tweens.h"

namespace Vantrel::Audio {

void AudioObjectController::OnStart() {
    // Each registration here has its match in OnDestroy; a listener added to one must be added to
    // the other.
    RegisterListener(this, EventID::PauseGame, &AudioObjectController::PauseGameEventRegisterListener);
    RegisterListener(this, EventID::ContinueGame, &AudioObjectController::ContinueGameEventRegisterListener);
    RegisterListener(this, EventID::Mute, &AudioObjectController::MuteEventRegisterListener);
    RegisterListener(this, EventID::Unmute, &AudioObjectController::UnmuteEventRegisterListener);
    if (!audioSource) audioSource = GetObject().Get<::AudioSource>();
    // Called only for its log, so that a missing source is reported at the start rather than at
    // the first sound.
    HasSource();
}

void AudioObjectController::OnDestroy() {
    RemoveListener(this, EventID::PauseGame, &AudioObjectController::PauseGameEventRegisterListener);
    RemoveListener(this, EventID::ContinueGame, &AudioObjectController::ContinueGameEventRegisterListener);
    RemoveListener(this, EventID::Mute, &AudioObjectController::MuteEventRegisterListener);
    RemoveListener(this, EventID::Unmute, &AudioObjectController::UnmuteEventRegisterListener);
}

bool AudioObjectController::HasSource() const {
    if (!audioSource) Log::Error("AudioSource is Null");
    return audioSource;
}

bool AudioObjectController::CanControl() const {
    if (!HasSource()) return false;
    if (!audioSource->CanPlay()) Log::Error("AudioSource is Disable");
    return audioSource->CanPlay();
}

void AudioObjectController::ShotAudioClip(eSoundName name, int index, float volume) {
    // Checked before the lookup, so no clip is loaded or drawn at random for a source that cannot
    // play it.
    if (CanControl()) ShotAudioClip(AudioManager::Instance()->GetAudioClip(name, index), volume);
}

void AudioObjectController::ShotAudioClip(eMusicName name, int index, float volume) {
    if (CanControl()) ShotAudioClip(AudioManager::Instance()->GetAudioClip(name, index), volume);
}

void AudioObjectController::ShotAudioClip(AudioClip clip, float volume) {
    // An empty clip leaves before anything is changed, so the source keeps its volume and its
    // present clip.
    if (!CanControl() || !clip) return;
    SetVolume(volume);
    audioSource->SetClip(clip);
    audioSource->Play();
}

void AudioObjectController::ShotAudioClipNoAdd(eSoundName name, int index) {
    if (CanControl()) ShotAudioClipNoAdd(AudioManager::Instance()->GetAudioClip(name, index));
}

void AudioObjectController::ShotAudioClipNoAdd(eMusicName name, int index) {
    if (CanControl()) ShotAudioClipNoAdd(AudioManager::Instance()->GetAudioClip(name, index));
}

void AudioObjectController::ShotAudioClipNoAdd(AudioClip clip) {
    // Leaves the source's own clip and volume as they are, unlike ShotAudioClip.
    if (CanControl()) audioSource->PlayOneShot(clip);
}

void AudioObjectController::ClearAudioClip() {
    if (HasSource()) audioSource->SetClip(nullptr);
}

void AudioObjectController::StopAudioClip() {
    if (HasSource()) audioSource->Stop();
}

void AudioObjectController::Play() {
    if (CanControl()) audioSource->Play();
}

void AudioObjectController::Pause() {
    if (HasSource()) audioSource->Pause();
}

void AudioObjectController::UnPause() {
    if (HasSource()) audioSource->UnPause();
}

void AudioObjectController::SetMute(bool value) {
    // Separate from the volume, so the level set earlier is still there after unmuting.
    if (HasSource()) audioSource->mute = value;
}

void AudioObjectController::SetLoop(bool value) {
    if (HasSource()) audioSource->loop = value;
}

void AudioObjectController::SetVolume(float value) {
    // Held to 0 to 1, so 1.5 is stored as 1.
    if (HasSource()) audioSource->volume = Clamp01(value);
}

void AudioObjectController::SetSpatialBlend(float value) {
    if (HasSource()) audioSource->spatialBlend = Clamp01(value);
}

void AudioObjectController::FadeVolume(float volume, float fadeSpeed, Callback<> callback) {
    // Without a source the callback is not run either.
    if (!HasSource()) return;
    ::AudioSource& source = *audioSource;
    const auto get = [&source] { return source.volume; };
    const auto set = [&source](float value) { source.volume = value; };
    // Ends tweens already on this source first, or an earlier fade would go on writing the same
    // volume.
    Tweens::Kill(source);
    // Starts from the present volume: from 1 to 0.2 over 2 seconds, it passes 0.6 after one.
    Tweens::Float(source, get, set, Clamp01(volume), fadeSpeed)
        .SetEase(Ease::Linear)
        .OnComplete(*this, callback);
}

float AudioObjectController::LengthOfClip(eSoundName name, int index) const {
    return AudioManager::Instance()->LengthOfAudioClip(name, index);
}

float AudioObjectController::LengthOfClip(eMusicName name, int index) const {
    return AudioManager::Instance()->LengthOfAudioClip(name, index);
}

void SetAudioEnable::OnEnable() {
    if (!audioControl) return;
    audioControl->SetSpatialBlend(spatialBlendStart);
    audioControl->SetLoop(loop);
    // A loop has to be the source's own clip, since a one-shot plays once whatever the loop
    // setting. This branch also resets the volume to 1, the default.
    if (loop) {
        audioControl->ShotAudioClip(soundName);
    } else {
        audioControl->ShotAudioClipNoAdd(soundName);
    }
}

}  // namespace Vantrel::Audio
