#pragma once

#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace ui {

// Points of a rectangle, for anchors, pivots and alignment.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

// A handle on an object under construction, for builders. The Add... calls make a child and give it; the
// others change this object and give it back. It converts to a Ref to the object, its transform or any of
// its components, so wiring reads:
//     auto bar = panel.AddRow("bar").AtBottom(200).Spacing(24);
//     screen.btnNext = bar.AddImage("btnNext", "ui/next").Clickable().Disabled();
class Node {
public:
    Node(Object& object) : object_(&object) {}

    Object& GetObject() const { return *object_; }
    Transform& GetTransform() const { return object_->GetTransform(); }
    Object* operator->() const { return object_; }

    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return object_->Add<T>(std::forward<Args>(args)...);
    }
    // Throws when the object has no such component.
    template <class T>
    T& Get() const {
        if constexpr (std::same_as<T, Object>) {
            return GetObject();
        } else if constexpr (std::same_as<T, Transform>) {
            return GetTransform();
        } else {
            T* component = object_->Get<T>();
            if (!component) ThrowMissing(typeid(T));
            return *component;
        }
    }
    template <class T>
    operator Ref<T>() const {
        return Get<T>();
    }

    // Children. Each starts at the centre of this one.
    Node AddChild(std::string name) const;  // of no size
    Node AddPanel(std::string name) const;  // covers this one
    Node AddCanvas(std::string name, int sortingOrder = 0) const;
    Node AddImage(std::string name, std::string_view sprite) const;  // at its natural size
    Node AddImage(std::string name, const Sprite& sprite) const;
    Node AddBox(std::string name, Color color) const;                     // plain; covers this one
    Node AddLabel(std::string name, std::string text, float size) const;  // covers this one
    Node AddRow(std::string name) const;
    Node AddColumn(std::string name) const;
    Node AddGrid(std::string name, Vec2 cellSize, Axis grows = Axis::Vertical) const;
    // Masked, and touchable all over. Give it a layout marked AsContent.
    Node AddScrollView(std::string name, Axis axis) const;

    // Place. On an axis where it covered its parent, Size and At make it stop doing so.
    Node Size(float width, float height) const;
    Node Size(Vec2 size) const { return Size(size.x, size.y); }
    // Its centre, that far from the parent's centre or from another of the parent's points.
    Node At(float x, float y) const { return At(kCenter, x, y); }
    Node At(Vec2 anchor, float x, float y) const;
    // Keeps the rectangle where it is.
    Node Pivot(Vec2 pivot) const;
    Node Stretch(float inset = 0) const { return Stretch({inset, inset, inset, inset}); }
    Node Stretch(Insets insets) const;
    // A band along one of the parent's edges, `margin` away from it.
    Node AtTop(float height, float margin = 0) const;
    Node AtBottom(float height, float margin = 0) const;
    Node AtLeft(float width, float margin = 0) const;
    Node AtRight(float width, float margin = 0) const;
    Node Scale(float scale) const;
    Node Rotate(float degrees) const;

    Node Hidden() const;
    Node Masked() const;
    // Through a canvas group, which it adds if need be.
    Node Opacity(float alpha) const;
    // Its rectangle catches touches, which nothing does by default.
    Node Touchable() const;
    // Touchable, with a Button.
    Node Clickable() const;
    Node Disabled() const;

    // Graphics.
    Node Tint(Color color) const;
    Node Contain() const;
    Node Cover() const;
    Node BorderScale(float scale) const;
    Node Filled(Image::Fill fill, float amount = 1) const;

    // Labels.
    Node Font(Typeface typeface) const;
    Node Outline(float width, Color color) const;
    Node Align(TextAlign align, TextVerticalAlign vertical = TextVerticalAlign::Middle) const;
    Node NoWrap() const;

    // Layouts.
    Node Spacing(float gap) const { return Spacing(gap, gap); }
    Node Spacing(float x, float y) const;
    Node Padding(float all) const { return Padding({all, all, all, all}); }
    Node Padding(Insets padding) const;
    Node AlignChildren(Vec2 alignment) const;
    Node Lanes(int count) const;
    Node FitContent() const;
    // Hangs this layout from the start of its parent, a scroll view, fitted to its children. The first one
    // so marked becomes the view's content.
    Node AsContent() const;

private:
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    Node Band(Vec2 anchorMin, Vec2 anchorMax, Vec2 size, Vec2 center) const;

    Object* object_;
};

}  // namespace ui
