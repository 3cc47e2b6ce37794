/*
 * Hands out clips as pointers to one shared entry per path. The entry carries the length once
 * someone has asked for it, while decoding is left to the playback code.
 */
#include "engine/audio/audio_clip.h"

#include <filesystem>
#include <map>
#include <optional>

#include "engine/assets/resources.h"
#include "engine/audio/playbacks.h"
#include "engine/audio/sound_file.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

struct AudioClip::File {
    std::string path;
    std::optional<float> seconds;
};

AudioClip AudioClip::Load(std::string_view name) {
    return FromFile(Resources::Path(fmt::format("audio/{}.ogg", name)));
}

AudioClip AudioClip::FromFile(const std::string& path) {
    // Map nodes never move and none is erased here, so the pointers held by clips stay valid as
    // files are added, and two clips of one path compare equal.
    static std::map<std::string, File> files;
    AudioClip clip;
    // A missing file gets no entry, so it is looked for again on the next call.
    if (files.contains(path) || Files::Exists(path))
        clip.file_ = &files.try_emplace(path, File{path}).first->second;
    return clip;
}

std::string AudioClip::Name() const {
    return std::filesystem::path(Path()).stem();
}

const std::string& AudioClip::Path() const {
    static const std::string none;
    return file_ ? file_->path : none;
}

float AudioClip::Length() const {
    if (!file_) return 0;
    if (!file_->seconds) {
        try {
            const SoundFile sound = SoundFile::Open(file_->path);
            file_->seconds = static_cast<float>(sound.Frames()) / static_cast<float>(sound.SampleRate());
        } catch (const std::runtime_error& error) {
            Log::Error("Unreadable sound: {}", error.what());
            // Storing 0 keeps a broken file from being opened and logged at every call.
            file_->seconds = 0;
        }
    }
    return *file_->seconds;
}

void AudioClip::Preload() const {
    if (file_) Playbacks::Preload(*this);
}

Json AudioClip::ToJson() const {
    return Name();
}

void AudioClip::FromJson(const Json& name) {
    *this = Load(name.AsString());
}
