// The yardstick: a window of the game's size that shows one picture for a second, and nothing else.

#include <SDL.h>
#include <SDL_image.h>

#include "memory.h"

int main(int count, char** values) {
    if (count != 2) return std::fputs("Usage: bench-bare PICTURE\n", stderr), 2;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    SDL_Texture* picture = IMG_LoadTexture(renderer, values[1]);
    if (!picture) return std::fprintf(stderr, "bench-bare: %s\n", SDL_GetError()), 2;

    for (int frame = 0; frame < 60; ++frame) {
        SDL_PumpEvents();
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    PrintMemory();
    SDL_Quit();
}
