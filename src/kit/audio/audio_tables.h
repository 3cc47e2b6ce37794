#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "player/audio_names.h"

namespace Vantrel::Audio {

template <class Key>
struct AssetItem {
    // A label for whoever edits the asset.
    std::string _key = "None";
    Key key = Key::None;
    std::vector<AudioClip> listAudio;
    REFLECT(_key, key, listAudio)
};
using MusicAssetItem = AssetItem<eMusicName>;
using SoundAssetItem = AssetItem<eSoundName>;

// Clips that a scene hands to its audio manager; they go before the table's.
struct AudioAsset {
    std::vector<MusicAssetItem> musicAsset;
    std::vector<SoundAssetItem> soundAsset;
    REFLECT(musicAsset, soundAsset)
};

struct TrackAudio {
    std::vector<std::string> resourcePaths;
    REFLECT(resourcePaths)
};

struct SerializerMusic {
    std::string key;
    TrackAudio track;
    REFLECT(key, track)
};

struct SerializerSound {
    std::string key;
    TrackAudio track;
    bool isFrequently = false;
    REFLECT(key, track, isFrequently)
};

// The resource that names the clips of each key.
struct AudioTable {
    std::vector<SerializerMusic> musicTracksSerializers;
    std::vector<SerializerSound> soundTracksSerializers;
    REFLECT(musicTracksSerializers, soundTracksSerializers)
};

struct IndexOfAudioClip {
    int indexArray = 0;
    int indexAudio = 0;
};

}  // namespace Vantrel::Audio
