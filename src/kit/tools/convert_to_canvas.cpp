/*
 * Builds a canvas in the active scene from the source hierarchy. Convert makes the canvas and a
 * root panel, then ConvertObjectToUI walks the children: those with a sprite become images and are
 * saved as PNG files, and the others become panels that are walked in turn.
 */
#include "kit/tools/convert_to_canvas.h"

#include <algorithm>
#include <filesystem>

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/node.h"

namespace {

// Copies of one layer share a file: "leaf_12" gives "leaf.png".
std::string FileName(std::string name) {
    // In "leaf_12" the last character that is no digit is the underscore at 4, so the name is cut
    // to "leaf". "leaf12", "leaf_" and "12" stay whole.
    const std::size_t mark = name.find_last_not_of("0123456789");
    if (mark != std::string::npos && mark + 1 < name.size() && name[mark] == '_') name.resize(mark);
    // A slash in a layer's name would otherwise point into a subfolder.
    std::ranges::replace(name, '/', '_');
    return name + ".png";
}

}  // namespace

Object& ConvertToCanvas::Convert(Vec2 referenceResolution) const {
    std::filesystem::create_directories(dir);
    Object& canvas = Scenes::ActiveRoot().AddChild("Canvas", [&](Object& object) {
        auto& scaler = object.Add<CanvasScaler>();
        scaler.referenceResolution = referenceResolution;
        scaler.match = 0.5f;
        object.Add<Canvas>();
    });
    ConvertObjectToUI(*source_, ui::Node(canvas).AddPanel(source_->Name()).GetObject());
    return canvas;
}

void ConvertToCanvas::SetRectTransform(Object& obj, std::string_view type) {
    // The anchors span the parent's full width, so a width delta of 0 means exactly that width.
    // With a centred pivot, the header's -150 and 300 make it cover the top 300 units. An unknown
    // type changes nothing.
    const auto band = [&rect = obj.GetTransform()](float anchor, float y, float height) {
        rect.SetAnchors({0, anchor}, {1, anchor});
        rect.SetAnchoredPosition({0, y});
        rect.SetSizeDelta({0, height});
    };
    if (type == "header") band(1, -150, 300);
    if (type == "footer") band(0, 150, 300);
    if (type == "mid") band(0.5f, 0, 500);
}

// Backwards: a layered picture lists its top layer first, and a canvas draws its last child on top.
void ConvertToCanvas::ConvertObjectToUI(const Object& transObject, Object& transCanvas) const {
    for (int i = transObject.ChildCount() - 1; i >= 0; --i) {
        const Object& child = transObject.Child(i);
        if (const Image* renderer = child.Get<Image>(); renderer && renderer->GetSprite()) {
            // The walk stops at a sprite: its own children are not converted.
            ConvertSpriteRendererToImage(*renderer, transCanvas);
        } else {
            ConvertObjectToUI(child, ui::Node(transCanvas).AddPanel(child.Name()).GetObject());
        }
    }
}

void ConvertToCanvas::ConvertSpriteRendererToImage(const Image& renderer, Object& transCanvas) const {
    const std::string& name = renderer.GetObject().Name();
    renderer.GetSprite().SavePng(dir + "/" + FileName(name));

    const Transform& from = renderer.GetTransform();
    // Goes through world space into the source's, so the source's own placement drops out: with no
    // scale or rotation, a source at x 100 and a sprite at 130 give 30. A rotated sprite gets its
    // enclosing upright box.
    const Rect place =
        (source_->GetTransform().ToWorld().Inverse() * from.ToWorld()).Bounds(from.LocalRect());
    ui::Node(transCanvas)
        .AddImage(name, renderer.GetSprite())
        .Size(place.Size())
        .At(place.Center().x, place.Center().y);
}
