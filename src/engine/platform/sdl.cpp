/*
 * Releases four kinds of SDL handle, each with its own SDL call, and turns SDL's last error into
 * an exception.
 */
#include "engine/platform/sdl.h"

#include <stdexcept>

#include <SDL.h>

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

// Call it before any further SDL call, which could replace the message.
void ThrowSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}
