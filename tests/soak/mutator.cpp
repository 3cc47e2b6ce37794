/*
 * Makes damaged variants of JSON and pictures out of random choices. JSON is first changed as a
 * tree, which keeps it well formed, and its text may then be damaged byte by byte. Pictures are
 * really encoded, then left whole, garbled, or given a false size in their header. Every choice
 * comes from one random source, so the order and number of draws decide what a seed produces.
 */
#include "soak/mutator.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>
#include <zlib.h>

namespace {

std::string Encode(int width, int height, bool png) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    constexpr std::size_t kRoom = 1 << 22;
    // The 4 MiB suffice only because the surface is plain black: at 4096x2048 it has 25 million
    // raw bytes, which compress to little.
    std::string bytes(kRoom, '\0');
    SDL_RWops* file = SDL_RWFromMem(bytes.data(), std::ssize(bytes));
    const int saved =
        png ? IMG_SavePNG_RW(surface.get(), file, 0) : IMG_SaveJPG_RW(surface.get(), file, 0, 50);
    // The position after saving is the picture's length, so it must be read before the file is
    // closed.
    bytes.resize(SDL_RWtell(file));
    SDL_RWclose(file);
    // The encoders take a short write for a whole one, and one cut short would pass for a sound picture.
    if (saved != 0 || bytes.size() == kRoom)
        throw std::runtime_error(fmt::format("cannot make a whole {}x{} picture", width, height));
    return bytes;
}

// Writes from the last byte back, taking the lowest eight bits each time: 20000 in two bytes
// becomes 4E 20.
void PutBigEndian(std::string& bytes, std::size_t at, int count, std::uint32_t value) {
    for (int i = count - 1; i >= 0; --i, value >>= 8) bytes.at(at + i) = static_cast<char>(value);
}

}  // namespace

// The chance falls with the size of the damage. At a share of 0.3 a value is replaced by another
// type in 1% of cases, a member dropped in 3%, and a plain value made extreme in 30%.
Json Mutator::Mutate(const Json& json, float share) {
    if (Chance(share / 30))
        return AnyOf<Json>({Json(), true, -1, 0.5, "text", Json::Array(), Json::Members()});
    if (json.IsObject()) {
        Json::Members members;
        for (const auto& [name, value] : json.AsMembers()) {
            if (!Chance(share / 10)) members.emplace_back(name, Mutate(value, share));
        }
        return members;
    }
    if (json.IsArray()) {
        Json::Array list;
        for (const Json& element : json.AsArray()) list.push_back(Mutate(element, share));
        return Chance(share) ? Resized(std::move(list)) : list;
    }
    return Chance(share) ? Extreme(json) : json;
}

Json Mutator::Extreme(const Json& like) {
    if (like.IsBool()) return !like.AsBool();
    // Integers are asked for before numbers in general, so that they get the limits of an int and
    // not fractions.
    if (like.IsInteger()) {
        if (Chance(0.4f)) return random_.Range(-2, 80);
        return AnyOf<Json>({0, -1, 1, 7, 1000, INT32_MAX, INT32_MAX, INT32_MAX - 1, INT32_MIN});
    }
    if (like.IsNumber()) return AnyOf({0.0, -1.0, 1e-30, 0.01, 5e4, 3e9, 3e38, -3e38});
    if (!like.IsString()) return like;
    // The whole list is built before one is picked, so Garble draws its random numbers even when
    // its result is not used. The text with a zero byte needs its length given, or it would end
    // there.
    return AnyOf<std::string>({"", " ", "{0} {} %s %n", "-1", "2147483647", "9223372036854775807",
                               "3155378975999999999", "0001-01-01", "9999-12-31", "../../device-id",
                               "file:///dev/zero", "content:", std::string("a\0\n\t", 4), "\u202e😀ß̈中",
                               std::string(20'000, 'W'), Garble(like.AsString())});
}

Json::Array Mutator::Resized(Json::Array list) {
    const Json::Array elements = std::move(list);
    Json::Array resized(elements.empty() ? 0 : AnyOf({0, 0, 1, 2, 30, 300}));
    // Picks with repetition, so 300 elements can come from a list of one. An empty list stays
    // empty, as there is nothing to pick from.
    for (Json& element : resized) element = elements[random_.Range(0, static_cast<int>(elements.size()))];
    return resized;
}

std::string Mutator::Text(const Json& json, float share) {
    const std::string text = Mutate(json, share).Dump();
    return Chance(share / 4) ? Garble(text) : text;
}

std::string Mutator::Garble(std::string bytes) {
    // The size is looked at again for each change, because a cut at position 0 leaves no byte for
    // the next one to work on.
    for (int changes = random_.Range(1, 4); changes > 0 && !bytes.empty(); --changes) {
        const int at = random_.Range(0, static_cast<int>(bytes.size()));
        switch (random_.Range(0, 5)) {
            case 0: bytes.resize(at); break;
            case 1: bytes.erase(at, random_.Range(1, 9)); break;
            case 2: bytes.insert(at, random_.Range(1, 200), bytes[at]); break;
            default: bytes[at] = static_cast<char>(random_.Next());
        }
    }
    return bytes;
}

std::string Mutator::Picture() {
    const bool png = Chance(0.5f);
    const auto [width, height] =
        AnyOf<std::pair<int, int>>({{1, 1}, {48, 48}, {33, 7}, {5000, 1}, {1, 5000}, {4096, 2048}});
    std::string bytes = Encode(width, height, png);
    // Of all pictures 40% stay whole, 30% are garbled and the remaining 30% go on to get a false
    // size.
    if (Chance(0.4f)) return bytes;
    if (Chance(0.5f)) return Garble(bytes);

    const auto side = [this] { return AnyOf({0, 1, 64, 20'000, 65'000}); };
    if (png) {
        PutBigEndian(bytes, 16, 4, side());
        PutBigEndian(bytes, 20, 4, side());
        // The checksum covers the four type bytes and 13 data bytes of the PNG header chunk.
        // Without a new one a decoder could refuse the chunk before it ever considers the false
        // size.
        PutBigEndian(bytes, 29, 4, crc32(0, reinterpret_cast<const Bytef*>(&bytes[12]), 17));
    } else {
        // FF C0 starts a baseline JPEG's frame header; two length bytes and one of precision
        // follow, then height at 5 and width at 7. Both have 16 bits, which 65,000 still fits.
        const std::size_t frame = bytes.find("\xff\xc0");
        PutBigEndian(bytes, frame + 5, 2, side());
        PutBigEndian(bytes, frame + 7, 2, side());
    }
    return bytes;
}
