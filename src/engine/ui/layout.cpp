/*
 * Places active children in rows, columns or grids and remembers where each one lies along the
 * axis. Refresh collects the children as cells, lets Arrange set their corners within a block,
 * then aligns that block in the rectangle and writes the transforms. On a visit, Affect refreshes
 * first and then hands over the layout, so ChildrenNear answers from spans that are up to date.
 * The shared code reads x or y through member pointers, which lets one version serve both axes.
 */
#include "engine/ui/layout.h"

#include <algorithm>

namespace {

// In a shorter layout every child is visited, so that one may be animated far from its place.
constexpr std::size_t kManyChildren = 24;

float Vec2::*Along(Axis axis) {
    return axis == Axis::Horizontal ? &Vec2::x : &Vec2::y;
}

float Vec2::*Across(Axis axis) {
    return axis == Axis::Horizontal ? &Vec2::y : &Vec2::x;
}

// As a share of the spare room to the left and above.
Vec2 FromTopLeft(Vec2 alignment) {
    return {alignment.x, 1 - alignment.y};
}

}  // namespace

bool Layout::IsCurrent() const {
    return arranged_ && arrangedVersion_ == GetObject().ChildrenVersion() &&
           arrangedSize_ == GetTransform().Size() && arrangedSettings_ == settings;
}

void Layout::Refresh() {
    if (IsCurrent()) return;
    std::vector<Cell> cells;
    spans_.clear();
    for (int i = 0; i < GetObject().ChildCount(); ++i) {
        Object& child = GetObject().Child(i);
        if (!child.ActiveSelf()) continue;
        // An inner layout that fits its content sets its own size, so it must do so before that
        // size is read into the cell.
        if (auto* inner = child.Get<Layout>(); inner && inner->settings.fitContent) inner->Refresh();
        cells.push_back({&child, {}, child.GetTransform().Size()});
        spans_.push_back({i});
    }

    Transform& own = GetTransform();
    const auto along = Along(settings.axis);
    const Insets& padding = settings.padding;
    const Vec2 margins{padding.left + padding.right, padding.top + padding.bottom};
    Vec2 size = own.Size();
    const Vec2 block = Arrange(cells, size - margins);
    if (settings.fitContent) {
        // Only the size along the axis follows the block. That leaves no spare room there, so
        // alignment then matters only across the axis.
        size.*along = block.*along + margins.*along;
        own.SetSize(size);
    }

    // In a width of 500 with 20 of padding on both sides, a block of 300 leaves 160 spare;
    // alignment 0.5 starts it at 20 + 80 = 100.
    const Vec2 start =
        Vec2{padding.left, padding.top} + (size - margins - block) * FromTopLeft(settings.alignment);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Vec2 corner = start + cells[i].corner;
        const Vec2 extent = cells[i].size;
        Transform& child = cells[i].child->GetTransform();
        child.SetAnchors({0, 1}, {0, 1});
        child.SetSizeDelta(extent);
        // Cells measure downwards but the transform upwards, so this takes the bottom left corner
        // and adds the pivot's share. A corner at y 100 with height 50 and pivot 0.5 gives -150 +
        // 25 = -125.
        child.SetAnchoredPosition(Vec2{corner.x, -corner.y - extent.y} + extent * child.Pivot());
        spans_[i].start = corner.*along;
        spans_[i].end = corner.*along + extent.*along;
    }

    arranged_ = true;
    // Read after the placing, so that no change made by the loop itself calls for another pass.
    arrangedVersion_ = GetObject().ChildrenVersion();
    arrangedSize_ = own.Size();
    arrangedSettings_ = settings;
}

std::pair<int, int> Layout::ChildrenNear(const Rect& worldRect) const {
    if (spans_.size() < kManyChildren) return {0, GetObject().ChildCount()};
    const Rect own = GetTransform().LocalRect();
    const Rect seen = GetTransform().ToWorld().Inverse().Bounds(worldRect);
    const bool sideways = settings.axis == Axis::Horizontal;
    // A child may stick out of its place, by a badge or a bounce.
    const float overhang = (spans_.front().end - spans_.front().start) / 2;
    const float from = (sideways ? seen.min.x - own.min.x : own.max.y - seen.max.y) - overhang;
    const float to = (sideways ? seen.max.x - own.min.x : own.max.y - seen.min.y) + overhang;

    // Both searches need starts and ends that never fall along the list, as children placed in
    // order have. With touching spans of 100 and an overhang of 50, a view from 250 to 450 widens
    // to 200 to 500 and gives children 1 to 5, returned as {1, 6}.
    const auto first = std::ranges::lower_bound(spans_, from, {}, &Span::end);
    const auto last = std::ranges::upper_bound(spans_, to, {}, &Span::start);
    if (first >= last) return {0, 0};
    return {first->childIndex, (last - 1)->childIndex + 1};
}

void Layout::Affect(ViewVisit& visit) {
    Refresh();
    visit.layout = this;
}

Vec2 RowLayout::Arrange(std::vector<Cell>& cells, Vec2) const {
    const auto along = Along(settings.axis);
    const auto across = Across(settings.axis);
    Vec2 block;
    for (Cell& cell : cells) {
        if (&cell != cells.data()) block.*along += settings.spacing.*along;
        cell.corner.*along = block.*along;
        block.*along += cell.size.*along;
        block.*across = std::max(block.*across, cell.size.*across);
    }
    // Needs a second loop, since the block's thickness is known only after the largest child.
    for (Cell& cell : cells)
        cell.corner.*across = (block.*across - cell.size.*across) * FromTopLeft(settings.alignment).*across;
    return block;
}

Vec2 GridLayout::Arrange(std::vector<Cell>& cells, Vec2 room) const {
    const auto along = Along(settings.axis);
    const auto across = Across(settings.axis);
    const Vec2 pitch = settings.cellSize + settings.spacing;
    // Four cells have only three gaps, so one spacing is added to the room: cells of 100 with gaps
    // of 10 in 430 give 440.01 / 110, which is 4 lanes. The 0.01 absorbs rounding, and the floor
    // of 1 under the pitch prevents a division by zero.
    const float fitting = (room.*across + settings.spacing.*across + 0.01f) / std::max(pitch.*across, 1.f);
    const int lanes = settings.lanes > 0 ? settings.lanes : std::max(1, static_cast<int>(fitting));

    Vec2 block;
    for (int i = 0; i < std::ssize(cells); ++i) {
        cells[i].size = settings.cellSize;
        cells[i].corner.*along = i / lanes * pitch.*along;
        cells[i].corner.*across = i % lanes * pitch.*across;
        block.*along = cells[i].corner.*along + settings.cellSize.*along;
    }
    // Counts every lane even if cells fill only some, so a lone cell stays in the first lane of
    // the aligned block.
    block.*across = lanes * pitch.*across - settings.spacing.*across;
    return block;
}
