#include "kit/audio/audio_manager.h"

#include <algorithm>

#include "core/utility.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_mixer.h"
#include "engine/platform/log.h"
#include "engine/routine/time.h"
#include "player/game_data.h"

namespace Vantrel::Audio {
namespace {

// A bed gives way by this factor, 4 dB, so that the peaks of the two together stay under -1 dBTP wherever on
// it the sound falls; and it comes back over this long once the sound is over.
constexpr float kBedUnderSound = 0.63f;
constexpr float kBedReturnSeconds = 0.4f;

template <class Row>
std::vector<AudioClip> LoadClips(std::vector<Row> AudioTable::*list, const std::string& key) {
    const AudioTable table = Resources::Find<AudioTable>("AudioTable").value_or(AudioTable{});
    const auto row = std::ranges::find(table.*list, key, &Row::key);
    if (row == (table.*list).end()) {
        Log::Warning("The audio table has no row for {}", key);
        return {};
    }
    std::vector<AudioClip> clips;
    // Left out, a missing sound cannot be the random pick that plays nothing.
    for (const std::string& name : row->track.resourcePaths) {
        if (AudioClip clip = AudioClip::Load(name)) {
            clips.push_back(std::move(clip));
        } else {
            Log::Warning("No sound is named {}", name);
        }
    }
    return clips;
}

template <class Key, class Row>
AudioClip ClipOf(std::map<Key, std::vector<AudioClip>>& tracks, std::vector<Row> AudioTable::*list, Key key,
                 int index) {
    if (!tracks.contains(key)) tracks[key] = LoadClips(list, EnumName(key));
    const std::vector<AudioClip>& clips = tracks[key];
    if (index < 0) return Utility::GetRandom(clips);
    return index < std::ssize(clips) ? clips[index] : nullptr;
}

}  // namespace

void AudioManager::OnCreate() {
    SingletonComponent::OnCreate();
    if (!Serializers) return;
    for (const MusicAssetItem& item : Serializers->musicAsset) MusicTracks.emplace(item.key, item.listAudio);
    for (const SoundAssetItem& item : Serializers->soundAsset) SoundTracks.emplace(item.key, item.listAudio);
}

void AudioManager::OnStart() {
    const Ref<GameData> saved = GameData::Instance();
    ChangeMasterVolume(saved->MasterVolume());
    ChangeMusicVolume(saved->MusicVolume());
    ChangeSFXVolume(saved->SoundFXVolume());
}

void AudioManager::PlayMusic(eMusicName filename, bool loop) {
    const Ref<AudioSource> speaker = musicSpeaker();
    speaker->SetClip(GetAudioClip(filename));
    speaker->Play();
    speaker->loop = loop;
}

// Card and button sounds ring on for up to a second, and taps in quick succession overlap on the one source,
// which shares its level among them (see kept_objects.cpp) so that they never heap up past full scale.
void AudioManager::Shot(AudioClip clip, float volume) {
    if (!clip) return;
    soundSpeaker()->PlayOneShot(clip, volume);
    GiveWay(*musicSpeaker());
}

void AudioManager::OnUpdate() {
    if (!soundSpeaker()->IsPlaying()) ComeBack(*musicSpeaker());
}

// Not for a sound that the player has switched off.
void AudioManager::GiveWay(::AudioSource& bed) {
    if (AudioMixer::Main().Gain(AudioGroup::SoundFX) > 0) bed.gain = std::min(bed.gain, kBedUnderSound);
}

void AudioManager::ComeBack(::AudioSource& bed) {
    bed.gain = std::min(1.f, bed.gain + (1 - kBedUnderSound) * Time::UnscaledDelta() / kBedReturnSeconds);
}

void AudioManager::ShotWithIndex(eSoundName filename, int index, float volume) {
    Shot(GetAudioClip(filename, index), volume);
}

AudioClip AudioManager::GetAudioClip(eMusicName s, int index) {
    return ClipOf(MusicTracks, &AudioTable::musicTracksSerializers, s, index);
}

AudioClip AudioManager::GetAudioClip(eSoundName s, int index) {
    return ClipOf(SoundTracks, &AudioTable::soundTracksSerializers, s, index);
}

void AudioManager::Fade(float volume, float duration) {
    if (volume <= 0) isFadeOffMusic = true;
    if (GameData::Instance()->Music()) mixerAudioManager()->FadeMusicVolume(volume, duration);
}

void AudioManager::SetMusic(bool value) {
    GameData::Instance()->SetMusic(value);
    SetMusicVolume(value ? 1 : 0);
}

void AudioManager::SetMusicVolume(float value) {
    GameData::Instance()->SetMusicVolume(value);
    ChangeMusicVolume(value);
}

void AudioManager::SetSFX(bool value) {
    GameData::Instance()->SetSoundFX(value);
    SetSFXVolume(value ? 1 : 0);
}

void AudioManager::SetSFXVolume(float value) {
    GameData::Instance()->SetSoundFXVolume(value);
    ChangeSFXVolume(value);
}

void AudioManager::Mute(bool value) {
    GameData::Instance()->SetMuteAll(value);
    SetMasterVolume(value ? 0 : 1);
}

void AudioManager::SetMasterVolume(float value) {
    GameData::Instance()->SetMasterVolume(value);
    ChangeMasterVolume(value);
}

void AudioManager::ChangeMusicVolume(float value) {
    if (!isFadeOffMusic) mixerAudioManager()->ChangeMusicVolume(value);
}

}  // namespace Vantrel::Audio
