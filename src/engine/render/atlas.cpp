#include "engine/render/atlas.h"

#include <algorithm>
#include <bit>

#include "engine/platform/screen.h"
#include "engine/process_state.h"

namespace {

// Filtering reads one pixel beyond a picture's edge.
constexpr int kPadding = 1;
constexpr std::uint64_t kFramesBeforeRelease = 180;
constexpr std::uint64_t kFramesBetweenRepacks = 600;

// Each engine opens a window of its own, whose textures start empty: so do the pages.
const ProcessState::Starter atlasStarts([] { Atlas::Shared() = {}; });

// Few distinct heights, so that shelves fill up: at most a quarter is wasted.
int ShelfHeightFor(int height) {
    const int step = std::max(8, static_cast<int>(std::bit_floor(static_cast<unsigned>(height))) / 4);
    return (height + step - 1) / step * step;
}

}  // namespace

Atlas& Atlas::Shared() {
    static Atlas atlas;
    return atlas;
}

void Atlas::BeginFrame() {
    ++frame_;
    const int size = Screen::PixelScale() > 0.6f ? 4096 : 2048;
    // One live picture pins a whole shelf. Once that has cost a second page, start afresh with what is shown.
    const bool repack = size != sharedSize_ || (spilled_ && frame_ > repacked_ + kFramesBetweenRepacks);
    if (repack) {
        sharedSize_ = size;
        // The first scene comes up while the window opens, when a large texture costs the most, and the start
        // screen needs little room. The next scene has the whole page.
        firstPageRows_ = std::exchange(starting_, false) ? size / 2 : size;
        repacked_ = frame_;
        spilled_ = false;
    }
    for (Page& page : pages_) {
        const bool idle = std::ranges::all_of(page.shelves, [this](const auto& shelf) {
            return shelf->lastUsed + kFramesBeforeRelease < frame_;
        });
        if (idle || (repack && page.shared)) page = {};
    }
}

AtlasSlot Atlas::Reserve(int width, int height, std::function<Bitmap()> paint, bool anyThread) {
    const int columns = width + 2 * kPadding;
    const int rows = height + 2 * kPadding;
    const bool large =
        std::max(columns, rows) > sharedSize_ / 2 || columns * rows > sharedSize_ * sharedSize_ / 12;
    // It would open a deep shelf and leave it nearly empty.
    const bool lanky = rows > sharedSize_ / 6 && 2 * rows > 3 * columns;
    const bool shares = !large && !lanky;

    AtlasShelf* shelf = nullptr;
    int index = 0;
    for (; shares && index < std::ssize(pages_); ++index) {
        if (!pages_[index].shared) continue;
        if ((shelf = FindRoom(pages_[index], columns, rows))) break;
        if (frame_ != repacked_) spilled_ = true;
    }
    if (!shelf) {
        // A whole page is slow to make, and a strip will do for what spills over.
        const int pageRows = std::ranges::any_of(pages_, &Page::shared) ? sharedSize_ / 8 : firstPageRows_;
        const bool shared = shares && ShelfHeightFor(rows) <= pageRows;
        index = shared ? AddPage(sharedSize_, pageRows, true) : AddPage(columns, rows, false);
        shelf = AddShelf(pages_[index], shared ? ShelfHeightFor(rows) : rows);
    }

    const float left = shelf->filled + kPadding;
    const float top = shelf->top + kPadding;
    shelf->entries.push_back({shelf->filled, columns, rows, std::move(paint), anyThread});
    shelf->filled += columns;
    shelf->lastUsed = frame_;

    const Vec2 texel{1.f / pages_[index].width, 1.f / pages_[index].height};
    return {shelf, index, {Vec2{left, top + height} * texel, Vec2{left + width, top} * texel}};
}

int Atlas::AddPage(int width, int height, bool shared) {
    auto page = std::ranges::find(pages_, 0, &Page::width);
    if (page == pages_.end()) page = pages_.emplace(page);
    *page = {width, height, shared};
    return static_cast<int>(page - pages_.begin());
}

AtlasShelf* Atlas::FindRoom(Page& page, int width, int height) const {
    const int wanted = ShelfHeightFor(height);
    AtlasShelf* best = nullptr;
    for (const auto& shelf : page.shelves) {
        const bool fits =
            shelf->height >= height && shelf->height <= wanted * 3 / 2 && shelf->filled + width <= page.width;
        if (fits && (!best || shelf->height < best->height)) best = shelf.get();
    }
    return best ? best : AddShelf(page, wanted);
}

// Takes the band that is free or has gone unused the longest. Null when every band is on screen.
AtlasShelf* Atlas::AddShelf(Page& page, int height) const {
    auto& shelves = page.shelves;
    int bestTop = -1;
    // What the last frame showed, this one may not have come to yet.
    std::uint64_t bestUse = std::max<std::uint64_t>(frame_, 2) - 1;
    for (std::size_t first = 0; first <= shelves.size(); ++first) {
        const int top = first == 0 ? 0 : shelves[first - 1]->top + shelves[first - 1]->height;
        if (top + height > page.height) break;
        std::uint64_t use = 0;
        for (std::size_t i = first; i < shelves.size() && shelves[i]->top < top + height; ++i)
            use = std::max(use, shelves[i]->lastUsed);
        if (use < bestUse) {
            bestUse = use;
            bestTop = top;
        }
    }
    if (bestTop < 0) return nullptr;

    std::erase_if(shelves,
                  [&](const auto& shelf) { return shelf->top >= bestTop && shelf->top < bestTop + height; });
    const auto next = std::ranges::find_if(shelves, [&](const auto& shelf) { return shelf->top > bestTop; });
    AtlasShelf& shelf = **shelves.insert(next, std::make_unique<AtlasShelf>());
    shelf.top = bestTop;
    shelf.height = height;
    shelf.entries.reserve(2 * page.width / height);
    return &shelf;
}
