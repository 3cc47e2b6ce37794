/*
 * Draws a frame by painting and uploading the atlas pictures that it shows, converting the
 * vertices to window coordinates and submitting the batches over a cleared background. textures_
 * runs parallel to the atlas pages, and each shelf counts the entries that its page's texture
 * already holds, so that pixels are sent again only when a texture is replaced. Painting may
 * spread over helper threads, but textures are made and filled only on the thread that draws.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <ranges>
#include <thread>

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
    // The recorded sizes go too, so the next Draw makes new textures and paints the shown shelves
    // again from their first entry.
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
            // Taken only if it fits this page and not the one it stands at, so that no page loses
            // a fitting texture.
            if (!suits(other, page) || suits(other, other)) continue;
            std::swap(textures_[page], textures_[other]);
            // The texture still holds another page's pixels, so everything on this page counts as
            // not uploaded.
            for (const auto& shelf : pages[page].shelves) shelf->uploaded = 0;
        }
    }
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (!suits(page, page)) textures_[page] = {nullptr, pages[page].width, pages[page].height};
    }
}

namespace {

// A picture that the frame shows and its page's texture does not hold yet.
struct Unpainted {
    std::size_t page;
    // Both pointers reach into the atlas, whose shelves and entries must stay in place while the
    // jobs exist.
    const AtlasShelf* shelf;
    const AtlasShelf::Entry* entry;
    SDL_Texture* texture = nullptr;
    Bitmap picture;
    std::exception_ptr error;
};

void Paint(Unpainted& job) {
    try {
        job.picture = job.entry->paint();
    } catch (...) {
        // An exception that left a helper's thread would end the program, so it travels with the
        // job and is logged by the drawing thread.
        job.error = std::current_exception();
    }
}

void Upload(Unpainted& job) {
    if (job.error) {
        try {
            std::rethrow_exception(job.error);
        } catch (const std::exception& error) {
            Log::Exception("Renderer", error);
        }
    }
    const AtlasShelf::Entry& entry = *job.entry;
    // In bands, because fresh memory for a second copy of a backdrop costs more than decoding it.
    constexpr int kBandRows = 64;
    // 150 rows go up as 64, 64 and 22. A failed job comes through here too, with an empty picture,
    // and then counts as uploaded, so it is not tried again every frame.
    for (int row = 0; row < entry.height; row += kBandRows) {
        const Bitmap band = job.picture.Padded(entry.width, row, std::min(kBandRows, entry.height - row));
        const SDL_Rect place{entry.x, job.shelf->top + row, band.width, band.height};
        SDL_UpdateTexture(job.texture, &place, band.pixels.data(), band.width * 4);
    }
    job.picture = {};
}

// Helpers paint what may be painted anywhere, while this thread makes the textures, paints the rest and
// uploads each picture as it is done. A new scene's pictures, decoded one after another, would hold up
// its first frame for as long as they all take.
class Painters {
public:
    explicit Painters(std::vector<Unpainted>& jobs) : jobs_(jobs) {
        int shared = 0;
        std::int64_t pixels = 0;
        for (const Unpainted& job : jobs) {
            if (!job.entry->anyThread) continue;
            ++shared;
            pixels += std::int64_t{job.entry->width} * job.entry->height;
        }
        // A thread of its own would cost a picture or two more than it saves.
        const int helpers =
            std::min<int>({kMostHelpers, shared - 1, static_cast<int>(pixels / kPixelsPerHelper),
                           static_cast<int>(std::thread::hardware_concurrency()) - 1});
        // Six shared jobs of a million pixels together on eight hardware threads give the least of
        // 4, 5, 3 and 7, so three helpers. With no shared job the least is negative and none
        // starts.
        for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this] { Help(); });
    }

    // Once every job has its texture.
    void UploadAll() {
        std::size_t uploaded = 0;
        const auto upload = [&](Unpainted& job) {
            Upload(job);
            ++uploaded;
        };
        for (Unpainted& job : jobs_) {
            if (job.entry->anyThread) continue;
            Paint(job);
            upload(job);
        }
        while (uploaded < jobs_.size()) {
            if (const auto job = TakeShared()) {
                Paint(jobs_[*job]);
                upload(jobs_[*job]);
                continue;
            }
            std::unique_lock lock(mutex_);
            // With no job left to take, one that is not uploaded yet is either in ready_ or being
            // painted by a helper, so this wait ends.
            painted_.wait(lock, [this] { return !ready_.empty(); });
            // Emptied under the lock but uploaded outside it, so that helpers can go on reporting.
            const std::vector<std::size_t> ready = std::exchange(ready_, {});
            lock.unlock();
            for (const std::size_t job : ready) upload(jobs_[job]);
        }
    }

private:
    static constexpr int kMostHelpers = 4;
    static constexpr std::int64_t kPixelsPerHelper = 512 * 512;

    std::optional<std::size_t> TakeShared() {
        // The counter gives each index to one thread only. Jobs tied to the drawing thread are
        // skipped, as UploadAll paints them itself.
        for (std::size_t job; (job = next_++) < jobs_.size();) {
            if (jobs_[job].entry->anyThread) return job;
        }
        return std::nullopt;
    }

    void Help() {
        while (const auto job = TakeShared()) {
            Paint(jobs_[*job]);
            const std::lock_guard lock(mutex_);
            ready_.push_back(*job);
            painted_.notify_one();
        }
    }

    std::vector<Unpainted>& jobs_;
    std::atomic<std::size_t> next_ = 0;
    std::mutex mutex_;
    std::condition_variable painted_;
    std::vector<std::size_t> ready_;
    std::vector<std::jthread> helpers_;  // last, so that they are joined first
};

}  // namespace

void Renderer::Upload() {
    const auto& pages = Atlas::Shared().Pages();
    MatchTexturesToPages();
    const auto shown = [](const auto& shelf) { return Atlas::Shared().UsedThisFrame(*shelf); };
    std::vector<std::size_t> untextured;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (textures_[i].texture || std::ranges::none_of(pages[i].shelves, shown)) continue;
        untextured.push_back(i);
        for (const auto& shelf : pages[i].shelves) shelf->uploaded = 0;
    }
    std::vector<Unpainted> jobs;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        for (const auto& shelf : pages[i].shelves | std::views::filter(shown)) {
            // A shelf with three of its five entries uploaded adds jobs for the last two.
            for (std::size_t entry = shelf->uploaded; entry < shelf->entries.size(); ++entry)
                jobs.push_back({i, shelf.get(), &shelf->entries[entry]});
        }
    }
    if (jobs.empty()) return;

    // Declared after the jobs, so that the helpers are joined before the jobs go, and before the
    // textures are made, so that painting is already under way. Helpers must not read a job's
    // texture, which is set meanwhile.
    Painters painters(jobs);
    for (const std::size_t page : untextured)
        textures_[page].texture = NewTexture(pages[page].width, pages[page].height);
    for (Unpainted& job : jobs) job.texture = textures_[job.page].texture.get();
    painters.UploadAll();
    // Marked only at the end: if making a texture throws, the entries stay due for the next Draw.
    for (const auto& page : pages) {
        for (const auto& shelf : page.shelves | std::views::filter(shown))
            shelf->uploaded = shelf->entries.size();
    }
}

SdlPtr<SDL_Texture> Renderer::NewTexture(int width, int height) {
    SdlPtr<SDL_Texture> texture(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    // Source plus destination times one minus alpha. SDL's usual blending would multiply by alpha
    // once more: half transparent white over black would show as 64 instead of 128.
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (!texture || SDL_SetTextureBlendMode(texture.get(), premultiplied) != 0 ||
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear) != 0)
        ThrowSdlError("cannot make a texture");
    return texture;
}

void Renderer::Draw(const DrawList& list) {
    Upload();
    vertices_ = list.Vertices();
    for (DrawList::Vertex& vertex : vertices_) vertex.position = Screen::ToWindow(vertex.position);

    SDL_SetRenderDrawColor(renderer_.get(), 0x1c, 0x14, 0x2e, 0xff);
    SDL_RenderClear(renderer_.get());
    // This compares sizes only. The order of position, colour and uv must also stay that of
    // SDL_Vertex for the cast below to hold.
    static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));
    for (const DrawList::Batch& batch : list.Batches()) {
        // Indices count from the start of the whole list, so each batch is given all the vertices.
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
    // The picture is saved as opaque, whatever alpha the blending left behind.
    for (Color32& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}
