#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"

// Premultiplied pixels, in rows from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, Color32 color = {})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, color) {}

    // Nothing unless the bytes are a PNG or a JPEG of a sane size. A larger picture than `cover` is shrunk,
    // keeping its shape, to the least size that still covers it; with no cover it keeps its size.
    static std::optional<Bitmap> Decode(std::string_view bytes, Vec2 cover = {});
    // One of our own files, with no copy made on the way. Throws when it cannot be read.
    static Bitmap ReadPng(const std::string& path);
    // Of an opaque picture. Throws when the file cannot be written.
    void SavePng(const std::string& path) const;

    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    // Rounded up.
    Bitmap Halved() const;
    // With a transparent pixel all round.
    Bitmap Rimmed() const;
    // Those rows of a picture that has this at (1, 1) and its edge pixels repeated outwards.
    Bitmap Padded(int columns, int firstRow, int rows) const;

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};
