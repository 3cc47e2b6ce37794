#pragma once

#include <utility>
#include <vector>

#include "engine/ui/visual.h"

enum class Axis { Horizontal, Vertical };

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

struct LayoutSettings {
    // The way the layout grows: rightwards or downwards.
    Axis axis = Axis::Horizontal;
    Vec2 spacing;
    Insets padding;
    // Where the children sit in room to spare, from (0, 0), bottom left, to (1, 1).
    Vec2 alignment{0.5f, 0.5f};
    // Sizes the layout's own rectangle to its children along the axis, as a scroll view's content needs.
    bool fitContent = false;

    // Grids only.
    Vec2 cellSize{100, 100};
    // Cells across the axis; 0 for as many as fit.
    int lanes = 0;

    bool operator==(const LayoutSettings&) const = default;
};

// Places its object's active children, at the end of any frame in which it is on show and has changed.
// The children of a long layout are not even visited while their places are out of sight.
class Layout : public Visual {
public:
    // Places them now, if anything has changed.
    void Refresh();
    // The indices, from first to past the last, of the children that may reach into that world rectangle.
    std::pair<int, int> ChildrenNear(const Rect& worldRect) const;

    void Affect(ViewVisit& visit) override;

    LayoutSettings settings;

protected:
    // A child's place, measured rightwards and downwards from the top left of the block of children.
    struct Cell {
        Object* child;
        Vec2 corner;
        Vec2 size;
    };

    // Fills in the cells, whose sizes come as the children's own, and gives the size of the block.
    virtual Vec2 Arrange(std::vector<Cell>& cells, Vec2 room) const = 0;

private:
    struct Span {
        int childIndex;
        float start;  // along the axis, from the rectangle's top left
        float end;
    };

    bool IsCurrent() const;

    std::vector<Span> spans_;
    bool arranged_ = false;
    LayoutSettings arrangedSettings_;
    Vec2 arrangedSize_;
    std::uint32_t arrangedVersion_ = 0;
};

// A row or a column of children, each of its own size.
class RowLayout : public Layout {
protected:
    Vec2 Arrange(std::vector<Cell>& cells, Vec2 room) const override;
};

// Cells of one size. It fills the lanes across its axis before it grows along it.
class GridLayout : public Layout {
public:
    GridLayout() { settings.axis = Axis::Vertical; }

protected:
    Vec2 Arrange(std::vector<Cell>& cells, Vec2 room) const override;
};
