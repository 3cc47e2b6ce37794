#pragma once

#include "engine/ui/visual.h"

class DrawList;

// Base of all that draws. On its own it is an invisible rectangle that can catch touches.
class Graphic : public Visual {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    // Called once a frame unless fully transparent, wherever the rectangle is. The list applies the groups'
    // alpha and the masks; the graphic applies its own colour.
    virtual void Draw(DrawList& /*list*/) {}

    Graphic* AsGraphic() final { return this; }

    // Its rectangle catches touches, however transparent it is.
    bool raycastTarget = false;
    bool maskable = true;

private:
    Color color_;
};
