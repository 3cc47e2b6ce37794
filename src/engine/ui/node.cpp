/*
 * Builds UI trees by chained calls: the Add methods create a child and return its node, and the
 * others change the node's object and return the node again. The placing methods all work through
 * anchors, size and a centre, whatever the pivot is. Order matters in a chain, because many calls
 * change a component that an earlier one must have added, and the placing calls read the size and
 * pivot as they are at that moment.
 */
#include "engine/ui/node.h"

#include <stdexcept>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"

namespace ui {
namespace {

// Lets a call be repeated without stacking components. A component of a derived type counts as
// found.
template <class T>
T& GetOrAdd(Object& object) {
    T* component = object.Get<T>();
    return component ? *component : object.Add<T>();
}

// Draws the anchors together at that point of the parent, keeping the size.
void Pin(Transform& transform, Vec2 anchor) {
    // Must be read before the anchors move, since the size delta is relative to the span between
    // them. Once they meet, the delta is the whole size.
    const Vec2 size = transform.Size();
    transform.SetAnchors(anchor, anchor);
    transform.SetSizeDelta(size);
}

// The anchored position that puts the centre, not the pivot, that far from the anchors.
void SetCenter(Transform& transform, Vec2 center) {
    // For a width of 200 and a pivot on the left edge, a centre of 50 gives 50 + 200 * (0 - 0.5) =
    // -50. On a stretched axis with a delta of 0 nothing is added.
    transform.SetAnchoredPosition(center + transform.SizeDelta() * (transform.Pivot() - kCenter));
}

}  // namespace

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(object_->Name() + " has no " + TypeName(type));
}

Node Node::AddChild(std::string name) const {
    return object_->AddChild(std::move(name));
}

Node Node::AddPanel(std::string name) const {
    return AddChild(std::move(name)).Stretch();
}

Node Node::AddCanvas(std::string name, int sortingOrder) const {
    const Node child = AddPanel(std::move(name));
    // Gives an outermost canvas its screen size now, so that children can be placed against it
    // before the first frame. Inside another canvas Fit does nothing and the panel stays
    // stretched.
    child.Add<Canvas>(sortingOrder).Fit();
    return child;
}

Node Node::AddImage(std::string name, std::string_view sprite) const {
    return AddImage(std::move(name), Sprite::Load(sprite));
}

Node Node::AddImage(std::string name, const Sprite& sprite) const {
    const Node child = AddChild(std::move(name));
    child.Add<Image>(sprite).SetNativeSize();
    return child;
}

Node Node::AddBox(std::string name, Color color) const {
    // Without a sprite SetNativeSize changes nothing, and Stretch sets the rectangle.
    return AddImage(std::move(name), Sprite()).Stretch().Tint(color);
}

Node Node::AddLabel(std::string name, std::string text, float size) const {
    const Node child = AddPanel(std::move(name));
    child.Add<Label>(std::move(text)).style.size = size;
    return child;
}

Node Node::AddRow(std::string name) const {
    const Node child = AddPanel(std::move(name));
    child.Add<RowLayout>();
    return child;
}

Node Node::AddColumn(std::string name) const {
    const Node child = AddRow(std::move(name));
    // The row is found through its base class, and its axis is all that makes it a column.
    child.Get<Layout>().settings.axis = Axis::Vertical;
    return child;
}

Node Node::AddGrid(std::string name, Vec2 cellSize, Axis grows) const {
    const Node child = AddPanel(std::move(name));
    LayoutSettings& settings = child.Add<GridLayout>().settings;
    settings.cellSize = cellSize;
    settings.axis = grows;
    return child;
}

Node Node::AddScrollView(std::string name, Axis axis) const {
    // The mask cuts the content to the view, and the touchable graphic lets the gaps between the
    // content catch touches as well.
    const Node child = AddPanel(std::move(name)).Masked().Touchable();
    auto& view = child.Add<ScrollView>();
    view.horizontal = axis == Axis::Horizontal;
    view.vertical = axis == Axis::Vertical;
    return child;
}

Node Node::Size(float width, float height) const {
    Transform& transform = GetTransform();
    // A stretched node is pinned at the middle of its anchors: from 0 and 1 it goes to 0.5 and no
    // longer follows its parent's size.
    Pin(transform, (transform.AnchorMin() + transform.AnchorMax()) / 2);
    transform.SetSizeDelta({width, height});
    return *this;
}

// Set the size and pivot before this. The centre is worked out from both, and a later change of
// size grows around the pivot, which moves the centre unless the pivot lies there.
Node Node::At(Vec2 anchor, float x, float y) const {
    Pin(GetTransform(), anchor);
    SetCenter(GetTransform(), {x, y});
    return *this;
}

Node Node::Pivot(Vec2 pivot) const {
    Transform& transform = GetTransform();
    // Setting the offsets again keeps the rectangle where it was, so only the point that it turns
    // and scales around moves.
    const Rect offsets{transform.OffsetMin(), transform.OffsetMax()};
    transform.SetPivot(pivot);
    transform.SetOffsets(offsets.min, offsets.max);
    return *this;
}

Node Node::Stretch(Insets insets) const {
    GetTransform().SetAnchors(kBottomLeft, kTopRight);
    // Offsets run from the parent's corners, rightwards and upwards, so the right and top insets
    // turn negative to point inwards.
    GetTransform().SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
    return *this;
}

// On an axis where the anchors lie apart, the size is added to the span between them, so 0 there
// means the parent's full extent.
Node Node::Band(Vec2 anchorMin, Vec2 anchorMax, Vec2 size, Vec2 center) const {
    GetTransform().SetAnchors(anchorMin, anchorMax);
    GetTransform().SetSizeDelta(size);
    SetCenter(GetTransform(), center);
    return *this;
}

Node Node::AtTop(float height, float margin) const {
    // A height of 100 with a margin of 20 puts the centre at -70, so the band runs from 20 to 120
    // below the top.
    return Band(kTopLeft, kTopRight, {0, height}, {0, -margin - height / 2});
}

Node Node::AtBottom(float height, float margin) const {
    return Band(kBottomLeft, kBottomRight, {0, height}, {0, margin + height / 2});
}

Node Node::AtLeft(float width, float margin) const {
    return Band(kBottomLeft, kTopLeft, {width, 0}, {margin + width / 2, 0});
}

Node Node::AtRight(float width, float margin) const {
    return Band(kBottomRight, kTopRight, {width, 0}, {-margin - width / 2, 0});
}

Node Node::Scale(float scale) const {
    GetTransform().SetScale(scale);
    return *this;
}

Node Node::Rotate(float degrees) const {
    GetTransform().SetRotation(degrees);
    return *this;
}

Node Node::Hidden() const {
    // Layouts skip inactive children, so a hidden node takes up no place in its row or grid.
    object_->SetActive(false);
    return *this;
}

Node Node::Masked() const {
    GetOrAdd<Mask>(*object_);
    return *this;
}

Node Node::Opacity(float alpha) const {
    GetOrAdd<CanvasGroup>(*object_).SetAlpha(alpha);
    return *this;
}

Node Node::Touchable() const {
    // An image or label already there becomes the target. A bare node gets an invisible graphic,
    // so add the visible one first.
    GetOrAdd<Graphic>(*object_).raycastTarget = true;
    return *this;
}

Node Node::Clickable() const {
    GetOrAdd<Button>(*object_);
    // The button clicks only through a raycast target at or below it, so the node is made one.
    return Touchable();
}

Node Node::Disabled() const {
    // The button has to be there already, so this comes after Clickable.
    Get<Button>().SetInteractable(false);
    return *this;
}

Node Node::Tint(Color color) const {
    Get<Graphic>().SetColor(color);
    return *this;
}

Node Node::Contain() const {
    Get<Image>().fit = Image::Fit::Contain;
    return *this;
}

Node Node::Cover() const {
    Get<Image>().fit = Image::Fit::Cover;
    return *this;
}

Node Node::BorderScale(float scale) const {
    Get<Image>().borderScale = scale;
    return *this;
}

Node Node::Filled(Image::Fill fill, float amount) const {
    Get<Image>().fill = fill;
    Get<Image>().SetFillAmount(amount);
    return *this;
}

Node Node::Font(Typeface typeface) const {
    Get<Label>().style.typeface = typeface;
    return *this;
}

Node Node::Outline(float width, Color color) const {
    // The width belongs to the style's font size and shrinks with the text if that is laid out
    // smaller. At 0 no outline is drawn.
    Get<Label>().style.outlineWidth = width;
    Get<Label>().style.outlineColor = color;
    return *this;
}

Node Node::Align(TextAlign align, TextVerticalAlign vertical) const {
    Get<Label>().style.align = align;
    Get<Label>().style.verticalAlign = vertical;
    return *this;
}

Node Node::NoWrap() const {
    Get<Label>().style.wrap = false;
    return *this;
}

Node Node::Spacing(float x, float y) const {
    // A row uses only x and a column only y, while a grid uses both.
    Get<Layout>().settings.spacing = {x, y};
    return *this;
}

Node Node::Padding(Insets padding) const {
    Get<Layout>().settings.padding = padding;
    return *this;
}

Node Node::AlignChildren(Vec2 alignment) const {
    // In a row or column this also lines up each child across the axis within the thickness of the
    // largest.
    Get<Layout>().settings.alignment = alignment;
    return *this;
}

Node Node::Lanes(int count) const {
    // Only grids read this. A count of 0 or less goes back to as many as fit.
    Get<Layout>().settings.lanes = count;
    return *this;
}

Node Node::FitContent() const {
    Get<Layout>().settings.fitContent = true;
    return *this;
}

Node Node::AsContent() const {
    // The parent must already hold the scroll view, and this node its layout.
    auto& view = Node(*object_->Parent()).Get<ScrollView>();
    // The first content stays in place when a second node is made content.
    if (!view.Content()) view.SetContent(&GetTransform());
    FitContent();
    // The pivot goes to the starting edge first, so that the content grows away from that edge
    // when the layout fits it. The extent of 0 lasts only until that layout refreshes.
    return Get<Layout>().settings.axis == Axis::Horizontal ? Pivot(kLeft).AtLeft(0) : Pivot(kTop).AtTop(0);
}

}  // namespace ui
