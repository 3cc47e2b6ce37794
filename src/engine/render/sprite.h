#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/geometry.h"

class Json;
struct SpriteData;

// A picture, or none. Cheap to copy: pixels are read only when it is first put on the screen.
class Sprite {
public:
    Sprite() = default;

    // A baked sprite such as "ui/reset". An empty name gives none; so does an unknown one, with a warning.
    static Sprite Load(std::string_view name);
    static bool Exists(std::string_view name);
    // What all downloaded pictures may hold at once, their smaller levels included.
    static constexpr std::size_t kDownloadBudget = 64 << 20;

    // A downloaded PNG or JPEG, one unit to the pixel, shrunk as it is decoded to the least size of its shape
    // that covers `cover` pixels, the most that it will be drawn at. None when the bytes are no picture, or
    // when keeping it would take the downloaded pictures past their budget.
    static Sprite Decode(std::string_view bytes, Vec2 cover = {});
    // The same on a worker, since a large picture takes many frames' time: `done` gets it at the start of a
    // later frame, on the main thread, unless the engine has stopped. From any thread.
    static void DecodeLater(std::string bytes, Vec2 cover, std::function<void(Sprite)> done);
    // For the engine.
    static void OpenDecoder();
    static void CloseDecoder();

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    // Empty unless baked.
    const std::string& Name() const;
    // In canvas units.
    Vec2 Size() const;
    // The part that stretches, measured from the bottom left; all of it unless the sprite is sliced.
    Rect Middle() const;
    // The pixels that a downloaded picture holds beside the atlas's copy; a baked one reads its files.
    std::size_t HeldBytes() const;

    // The whole picture, a pixel to the unit. Throws when the file cannot be written.
    void SavePng(const std::string& path) const;

    Json ToJson() const;
    void FromJson(const Json& json);

private:
    friend class DrawList;

    std::shared_ptr<SpriteData> data_;
};
