#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/scene/ref.h"

// A strip across a page, filled from the left with pictures of about one height, and evicted whole.
struct AtlasShelf : Referable {
    struct Entry {
        int x;
        int width;  // with the padding, like the height
        int height;
        std::function<Bitmap()> paint;
        bool anyThread;  // or else it is painted on the main thread
    };

    int top = 0;
    int height = 0;
    int filled = 0;
    std::uint64_t lastUsed = 0;
    std::vector<Entry> entries;
    std::size_t uploaded = 0;
};

// A picture's place in the atlas, for as long as its shelf lasts.
struct AtlasSlot {
    Ref<AtlasShelf> shelf;
    int page = 0;
    Rect uv;  // min is the picture's bottom left
};

// Shares out texture space among sprites and glyphs as they come on screen, so that a frame mostly draws from
// one page. It keeps only the places: the renderer paints the pictures when it first needs them.
class Atlas {
public:
    struct Page {
        int width = 0;  // 0 while the page is not in use
        int height = 0;
        bool shared = false;                               // or else one large picture's own
        std::vector<std::unique_ptr<AtlasShelf>> shelves;  // from the top
    };

    static Atlas& Shared();

    void BeginFrame();
    // The next frame starts from empty pages.
    void Repack() { sharedSize_ = 0; }
    // Keeps the slot for this frame. False when it has to be reserved first.
    bool Use(const AtlasSlot& slot) const {
        AtlasShelf* shelf = slot.shelf;
        if (shelf) shelf->lastUsed = frame_;
        return shelf != nullptr;
    }
    // The renderer may paint a picture on another thread if the caller says so.
    AtlasSlot Reserve(int width, int height, std::function<Bitmap()> paint, bool anyThread = false);

    std::uint64_t Frame() const { return frame_; }
    const std::vector<Page>& Pages() const { return pages_; }
    bool UsedThisFrame(const AtlasShelf& shelf) const { return shelf.lastUsed == frame_; }

private:
    int AddPage(int width, int height, bool shared);
    AtlasShelf* FindRoom(Page& page, int width, int height) const;
    AtlasShelf* AddShelf(Page& page, int height) const;

    std::vector<Page> pages_;
    int sharedSize_ = 2048;
    int firstPageRows_ = 2048;
    std::uint64_t frame_ = 0;
    std::uint64_t repacked_ = 0;  // the frame that last started from empty pages
    bool spilled_ = false;
    bool starting_ = true;  // until the first scene's pages are laid out
};
