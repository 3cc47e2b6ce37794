/*
 * Lets a unique_ptr own an SDL window, renderer, texture or surface, the pointer's type choosing
 * the release call.
 */
#pragma once

#include <memory>
#include <string>

// Declared here so that includers need no SDL header.
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// What failed, followed by SDL's reason.
[[noreturn]] void ThrowSdlError(const std::string& what);
