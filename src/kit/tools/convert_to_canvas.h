#pragma once

#include <string>

#include "engine/scene/object.h"

class Image;

// An editor tool: turns a hierarchy of loose sprites into a canvas, and exports each sprite as a PNG.
class ConvertToCanvas {
public:
    explicit ConvertToCanvas(Object& source) : source_(source) {}

    void SetDirectory(std::string fullPath) { dir = std::move(fullPath); }
    // Gives the new canvas, which is in the active scene. Throws when a file cannot be written.
    Object& Convert(Vec2 referenceResolution) const;
    // Makes the object a band of the screen: "header", "footer" or "mid".
    static void SetRectTransform(Object& obj, std::string_view type);

    std::string dir = "Assets/Sprites";

private:
    void ConvertObjectToUI(const Object& transObject, Object& transCanvas) const;
    void ConvertSpriteRendererToImage(const Image& renderer, Object& transCanvas) const;

    Ref<Object> source_;
};
