// Serves large pictures on 127.0.0.1, for the promotion to download while a frame is timed. Writes them into
// FOLDER first, prints "port=N" and serves until it is ended.
//
//   /wide.jpg      4096 x 2048
//   /largest.jpg   as many pixels as a download may have
//   /icon.png      4094 x 4094 in a few kilobytes, as an icon put up by mistake would be
//   /small.png     256 x 256, as an icon should be

#include <SDL.h>
#include <SDL_image.h>
#include <httplib.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>

namespace {

// Soft shapes with some grain, so that it decodes about as slowly as a photograph of that size and stays well
// below the largest answer that a download takes.
bool Write(const std::string& path, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    if (!surface) return false;
    std::uint32_t grain = 1;
    for (int y = 0; y < height; ++y) {
        auto* row =
            static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
        for (int x = 0; x < width; ++x) {
            grain = grain * 1664525 + 1013904223;
            const int noise = static_cast<int>(grain >> 29);
            row[3 * x] = static_cast<std::uint8_t>(x * 255 / width + noise);
            row[3 * x + 1] =
                static_cast<std::uint8_t>(((x / 64 + y / 64) % 2) * 96 + y * 128 / height + noise);
            row[3 * x + 2] = static_cast<std::uint8_t>((x ^ y) & 0x7f);
        }
    }
    const bool written = IMG_SaveJPG(surface, path.c_str(), 85) == 0;
    SDL_FreeSurface(surface);
    return written;
}

// Flat colours in quarters, which pack into a few kilobytes however large.
bool WriteFlat(const std::string& path, int side) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 24, SDL_PIXELFORMAT_RGB24);
    if (!surface) return false;
    for (int y = 0; y < side; ++y) {
        auto* row =
            static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
        for (int x = 0; x < side; ++x) {
            const bool left = x < side / 2, top = y < side / 2;
            row[3 * x] = left ? 230 : 40;
            row[3 * x + 1] = top ? 60 : 180;
            row[3 * x + 2] = left == top ? 90 : 220;
        }
    }
    const bool written = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return written;
}

std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

}  // namespace

int main(int count, char** values) {
    if (count != 2) return std::fputs("Usage: bench-serve FOLDER\n", stderr), 2;
    const std::string folder = values[1];
    httplib::Server server;
    for (const auto& [name, width, height] :
         {std::tuple("wide.jpg", 4096, 2048), {"largest.jpg", 8192, 4096}}) {
        const std::string path = folder + "/" + name;
        if (!Write(path, width, height)) return std::fprintf(stderr, "bench-serve: %s\n", SDL_GetError()), 2;
        server.Get(std::string("/") + name,
                   [bytes = Read(path)](const httplib::Request&, httplib::Response& out) {
                       out.set_content(bytes, "image/jpeg");
                   });
    }
    for (const auto& [name, side] : {std::pair("icon.png", 4094), {"small.png", 256}}) {
        const std::string path = folder + "/" + name;
        if (!WriteFlat(path, side)) return std::fprintf(stderr, "bench-serve: %s\n", SDL_GetError()), 2;
        server.Get(std::string("/") + name,
                   [bytes = Read(path)](const httplib::Request&, httplib::Response& out) {
                       out.set_content(bytes, "image/png");
                   });
    }
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port < 0) return std::fputs("bench-serve: no port on loopback\n", stderr), 2;
    // What connects meanwhile waits to be accepted.
    std::cout << "port=" << port << std::endl;
    server.listen_after_bind();
}
