#pragma once

#include <vector>

#include "engine/platform/sdl.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"

// Turns a draw list into a window's pixels, painting the atlas pictures that it is the first to need.
class Renderer {
public:
    // Throws when there is no OpenGL to draw with.
    Renderer(SDL_Window* window, bool vsync);

    // The list must be the one built last.
    void Draw(const DrawList& list);
    // After Draw, one or the other.
    void Present();
    Bitmap ReadPixels();

    Vec2 OutputSize() const;
    // For when the graphics device has lost them.
    void ForgetTextures();

private:
    struct Texture {
        SdlPtr<SDL_Texture> texture;
        int width = 0;
        int height = 0;
    };

    SdlPtr<SDL_Texture> NewTexture(int width, int height);
    void MatchTexturesToPages();
    void Upload();

    SdlPtr<SDL_Renderer> renderer_;
    std::vector<Texture> textures_;  // by atlas page
    std::vector<DrawList::Vertex> vertices_;
};
