#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class CanvasGroup;
class Image;
class Label;

// The label that drops out of a counter: red for what was spent, green for what was gained.
class ItemSpendShowUIController : public Component {
public:
    void SetData(const Sprite& icon, std::string_view text, bool isSpend = true);
    void ShowEffect();

    void OnDisable() override { Rewind(); }

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> iconImg;
    Ref<Label> valueTxt;
    Ref<Transform> childRect;

private:
    void Rewind();
};
