#pragma once

#include <string>
#include <string_view>

class Json;

// A sound file. A cheap value that may be empty; its samples are decoded in the background when needed.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::nullptr_t) {}

    // A baked sound by its name, such as "ButtonClick". Empty when there is none.
    static AudioClip Load(std::string_view name);
    static AudioClip FromFile(const std::string& path);

    explicit operator bool() const { return file_ != nullptr; }
    // These give "" and 0 for an empty clip.
    std::string Name() const;
    const std::string& Path() const;
    // In seconds.
    float Length() const;

    // Starts decoding now, so that a later play need not wait a few frames for it.
    void Preload() const;

    Json ToJson() const;
    void FromJson(const Json& name);

    friend bool operator==(AudioClip, AudioClip) = default;

private:
    struct File;
    File* file_ = nullptr;
};
