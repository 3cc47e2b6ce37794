/*
 * Turns PNG and JPEG data into premultiplied bitmaps and derives smaller or padded copies from
 * them. Decode checks the size in the header, lets SDL_image unpack the bytes, and then either
 * shrinks the surface, premultiplying on the way, or copies it row by row and premultiplies
 * afterwards. ReadPng has libpng write straight into the bitmap's own pixels. A bitmap's rows lie
 * back to back, while a surface's may have gaps, so surfaces are read through their pitch.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL_image.h>
#include <png.h>

#include "engine/platform/sdl.h"

namespace {

// A small download can unpack to gigabytes, so a picture is judged by its header first.
constexpr std::uint64_t kMostPixels = 8192 * 4096;

// Bytes beyond the end are left out, so a truncated file gives a smaller number or 0 and not a
// read out of bounds. The bytes 01 02 give 1 * 256 + 2 = 258.
std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint64_t number = 0;
    for (const unsigned char byte : bytes.substr(std::min(at, bytes.size()), length))
        number = number << 8 | byte;
    return number;
}

// 0 for what is neither a PNG nor a JPEG.
std::uint64_t DeclaredPixels(std::string_view bytes) {
    // A PNG starts with an 8-byte signature and the IHDR chunk's length and name; width and height
    // follow at 16 and 20. Two 32-bit sides cannot overflow the 64-bit product.
    if (bytes.starts_with("\x89PNG") && BigEndian(bytes, 12, 4) == BigEndian("IHDR", 0, 4))
        return BigEndian(bytes, 16, 4) * BigEndian(bytes, 20, 4);
    if (!bytes.starts_with("\xff\xd8")) return 0;

    // From segment to segment, up to the frame's header.
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xff;) {
        const auto marker = BigEndian(bytes, at + 1, 1);
        // These two lie among the frame header markers, c0 to cf, but hold coding tables.
        const bool isTable = marker == 0xc4 || marker == 0xcc;
        const bool hasNoLength = marker < 0xc0 || (marker >= 0xd0 && marker <= 0xd9);
        if (hasNoLength) return 0;
        // Past the marker, the length and one byte of precision come the height and the width, two
        // bytes each.
        if (marker <= 0xcf && !isTable) return BigEndian(bytes, at + 5, 2) * BigEndian(bytes, at + 7, 2);
        // A second ff is mere filler. Otherwise the length counts its own two bytes but not the
        // marker's: a segment at 2 with length 16 leads to 20. Each turn moves forward, so the
        // walk ends even on broken data.
        at += marker == 0xff ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return 0;
}

void Premultiply(Bitmap& bitmap) {
    for (Color32& pixel : bitmap.pixels) {
        if (pixel.a == 255) continue;
        // Adding 127 before the division rounds to the nearest: 200 at alpha 128 becomes 25727 /
        // 255 = 100.
        auto times = [alpha = pixel.a](int value) { return std::uint8_t((value * alpha + 127) / 255); };
        pixel = {times(pixel.r), times(pixel.g), times(pixel.b), pixel.a};
    }
}

// The least size of that shape that still covers the box, whichever way the picture is fitted to it; never
// larger than the picture.
std::pair<int, int> CoveringSize(int width, int height, Vec2 cover) {
    if (cover.x <= 0 || cover.y <= 0) return {width, height};
    // The larger ratio makes both sides cover the box: 400 by 200 for a box of 100 by 100 gives
    // 0.5, hence 200 by 100.
    const double scale = std::max(cover.x / width, cover.y / height);
    if (scale >= 1) return {width, height};
    const auto side = [scale](int pixels) {
        return std::max(1, static_cast<int>(std::ceil(pixels * scale)));
    };
    return {side(width), side(height)};
}

// Each pixel the mean of the part of the surface that it covers, weighted by how much of each pixel there it
// covers, and premultiplied on the way. Only a row of the surface is held beside the result.
Bitmap Shrink(const SDL_Surface& surface, int columns, int rows) {
    const auto* pixels = static_cast<const std::uint8_t*>(surface.pixels);
    const double across = static_cast<double>(surface.w) / columns;
    const double down = static_cast<double>(surface.h) / rows;
    // Four running sums for each column of the surface: the rows are added up here first, and the
    // columns then merged from these sums.
    std::vector<float> sum(std::size_t{4} * surface.w);
    Bitmap bitmap(columns, rows);
    for (int y = 0; y < rows; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        // From 5 rows to 2, the first result row spans 0 to 2.5 and takes rows 0, 1 and 2 with
        // weights 1, 1 and 0.5. The minimum stops rounding from reaching a row past the last.
        const double top = y * down, bottom = std::min<double>((y + 1) * down, surface.h);
        for (int from = static_cast<int>(top); from < bottom; ++from) {
            const auto weight =
                static_cast<float>(std::min<double>(from + 1, bottom) - std::max<double>(from, top));
            const auto* row =
                reinterpret_cast<const Color32*>(pixels + std::size_t{1} * from * surface.pitch);
            for (int x = 0; x < surface.w; ++x) {
                // Colours are weighted by their alpha too, so that the hidden colour of
                // transparent pixels doesn't bleed into the mean.
                const float alpha = weight * row[x].a / 255.0f;
                float* to = &sum[std::size_t{4} * x];
                to[0] += alpha * row[x].r;
                to[1] += alpha * row[x].g;
                to[2] += alpha * row[x].b;
                to[3] += weight * row[x].a;
            }
        }
        for (int x = 0; x < columns; ++x) {
            const double left = x * across, right = std::min<double>((x + 1) * across, surface.w);
            float mean[4] = {};
            for (int from = static_cast<int>(left); from < right; ++from) {
                const auto weight =
                    static_cast<float>(std::min<double>(from + 1, right) - std::max<double>(from, left));
                for (int channel = 0; channel < 4; ++channel)
                    mean[channel] += weight * sum[std::size_t{4} * from + channel];
            }
            const auto channel = [area = static_cast<float>((right - left) * (bottom - top))](float value) {
                return static_cast<std::uint8_t>(std::clamp(value / area + 0.5f, 0.0f, 255.0f));
            };
            bitmap.At(x, y) = {channel(mean[0]), channel(mean[1]), channel(mean[2]), channel(mean[3])};
        }
    }
    return bitmap;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, Vec2 cover) {
    if (const auto pixels = DeclaredPixels(bytes); pixels == 0 || pixels > kMostPixels) return std::nullopt;
    // The surface is unpacked before this returns, so the bytes are only borrowed; the 1 has
    // SDL_image close the stream, even on failure.
    SdlPtr<SDL_Surface> surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), std::ssize(bytes)), 1));
    // RGBA32 means that order of bytes in memory on any machine, which lets rows be read as
    // Color32. A failed conversion leaves null for the next check.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;

    const auto [columns, rows] = CoveringSize(surface->w, surface->h, cover);
    if (columns < surface->w || rows < surface->h) return Shrink(*surface, columns, rows);
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(surface->pixels) + std::size_t{1} * y * surface->pitch;
        std::copy_n(reinterpret_cast<const Color32*>(row), bitmap.width, &bitmap.At(0, y));
    }
    Premultiply(bitmap);
    return bitmap;
}

Bitmap Bitmap::ReadPng(const std::string& path) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&image, path.c_str())) {
        // Whatever the file holds, libpng converts it to this format. The row stride of 0 below
        // means packed rows from the top, as a Bitmap keeps them.
        image.format = PNG_FORMAT_RGBA;
        Bitmap bitmap(image.width, image.height);
        if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
            Premultiply(bitmap);
            return bitmap;
        }
    }
    throw std::runtime_error("cannot read " + path + ": " + image.message);
}

void Bitmap::SavePng(const std::string& path) const {
    // The surface borrows these pixels and is only read, hence the const_cast.
    const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color32*>(pixels.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) ThrowSdlError("cannot write " + path);
}

Bitmap Bitmap::Halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        // At an odd edge the last row or column stands in for its missing neighbour: 5 columns
        // become 3, the last of them made from column 4 twice.
        const int below = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, width - 1);
            auto mean = [&](std::uint8_t Color32::*channel) {
                const int sum = At(2 * x, 2 * y).*channel + At(right, 2 * y).*channel +
                                At(2 * x, below).*channel + At(right, below).*channel;
                return std::uint8_t((sum + 2) / 4);
            };
            half.At(x, y) = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
        }
    }
    return half;
}

Bitmap Bitmap::Rimmed() const {
    Bitmap rimmed(width + 2, height + 2);
    for (int y = 0; y < height; ++y)
        std::copy_n(&pixels[static_cast<std::size_t>(y) * width], width, &rimmed.At(1, y + 1));
    return rimmed;
}

Bitmap Bitmap::Padded(int columns, int firstRow, int rows) const {
    Bitmap padded(columns, rows);
    if (pixels.empty()) return padded;
    // One column goes to the repeated left edge; a picture too wide for the rest is cut off.
    const int copied = std::min(width, columns - 1);
    for (int y = 0; y < rows; ++y) {
        // The picture's row 0 sits at row 1 of the padded one. With a height of 10, rows 0 and 1
        // both read row 0, and rows from 10 on read row 9.
        const Color32* from =
            &pixels[static_cast<std::size_t>(std::clamp(firstRow + y - 1, 0, height - 1)) * width];
        Color32* to = &padded.At(0, y);
        to[0] = from[0];
        std::fill(std::copy_n(from, copied, to + 1), to + columns, from[copied - 1]);
    }
    return padded;
}
