#include "engine/render/renderer.h"

#include <algorithm>

#include <SDL.h>

#include "engine/platform/log.h"
#include "engine/platform/screen.h"

Renderer::Renderer(SDL_Window* window, bool vsync) {
    // The software renderer neither filters nor blends premultiplied colours.
    renderer_.reset(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0)));
    if (!renderer_) ThrowSdlError("cannot draw with OpenGL");
}

Vec2 Renderer::OutputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Renderer::ForgetTextures() {
    textures_.clear();
}

// A texture is slow to make, so one whose page has gone serves a new page of its size.
void Renderer::MatchTexturesToPages() {
    const auto& pages = Atlas::Shared().Pages();
    textures_.resize(pages.size());
    const auto suits = [&](std::size_t texture, std::size_t page) {
        return textures_[texture].width == pages[page].width &&
               textures_[texture].height == pages[page].height;
    };
    for (std::size_t page = 0; page < pages.size(); ++page) {
        for (std::size_t other = 0; other < pages.size() && !suits(page, page); ++other) {
            if (!suits(other, page) || suits(other, other)) continue;
            std::swap(textures_[page], textures_[other]);
            for (const auto& shelf : pages[page].shelves) shelf->uploaded = 0;
        }
    }
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (!suits(page, page)) textures_[page] = {nullptr, pages[page].width, pages[page].height};
    }
}

void Renderer::Upload() {
    const auto& pages = Atlas::Shared().Pages();
    MatchTexturesToPages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const Atlas::Page& page = pages[i];
        Texture& held = textures_[i];
        for (const auto& shelf : page.shelves) {
            if (!Atlas::Shared().UsedThisFrame(*shelf)) continue;
            if (!held.texture) {
                held.texture = NewTexture(page.width, page.height);
                for (const auto& each : page.shelves) each->uploaded = 0;
            }
            Upload(*shelf, held.texture.get());
        }
    }
}

SdlPtr<SDL_Texture> Renderer::NewTexture(int width, int height) {
    SdlPtr<SDL_Texture> texture(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (!texture || SDL_SetTextureBlendMode(texture.get(), premultiplied) != 0 ||
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear) != 0)
        ThrowSdlError("cannot make a texture");
    return texture;
}

void Renderer::Upload(AtlasShelf& shelf, SDL_Texture* texture) {
    for (; shelf.uploaded < shelf.entries.size(); ++shelf.uploaded) {
        const AtlasShelf::Entry& entry = shelf.entries[shelf.uploaded];
        Bitmap picture;
        try {
            picture = entry.paint();
        } catch (const std::exception& error) {
            Log::Exception("Renderer", error);
        }
        // In bands, because fresh memory for a second copy of a backdrop costs more than decoding it.
        constexpr int kBandRows = 64;
        for (int row = 0; row < entry.height; row += kBandRows) {
            const Bitmap band = picture.Padded(entry.width, row, std::min(kBandRows, entry.height - row));
            const SDL_Rect place{entry.x, shelf.top + row, band.width, band.height};
            SDL_UpdateTexture(texture, &place, band.pixels.data(), band.width * 4);
        }
    }
}

void Renderer::Draw(const DrawList& list) {
    Upload();
    vertices_ = list.Vertices();
    for (DrawList::Vertex& vertex : vertices_) vertex.position = Screen::ToWindow(vertex.position);

    SDL_SetRenderDrawColor(renderer_.get(), 0x1c, 0x14, 0x2e, 0xff);
    SDL_RenderClear(renderer_.get());
    static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));
    for (const DrawList::Batch& batch : list.Batches()) {
        SDL_RenderGeometry(renderer_.get(), textures_.at(batch.page).texture.get(),
                           reinterpret_cast<const SDL_Vertex*>(vertices_.data()), std::ssize(vertices_),
                           &list.Indices()[batch.firstIndex], batch.indexCount);
    }
}

void Renderer::Present() {
    SDL_RenderPresent(renderer_.get());
}

Bitmap Renderer::ReadPixels() {
    Bitmap bitmap(OutputSize().x, OutputSize().y);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             bitmap.width * 4) != 0)
        ThrowSdlError("cannot read the screen");
    for (Color32& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}
