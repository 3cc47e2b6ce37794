#pragma once

#include <vector>

#include "bake/sprite.h"

namespace bake {

// Sprites of one size laid over each other, then scaled as one until what they show fills a box.
struct Cutout {
    struct Layer {
        Sprite sprite;
        bool mirrored = false;
    };

    std::vector<Layer> layers;  // At least one.
    cairo_rectangle_t box;
    double lean = 0.5;  // Where it sits in any room left over: 0 at the top left, 1 at the bottom right.
};

// A square picture made of cutouts, the last on top.
Sprite Collage(double side, std::vector<Cutout> cutouts);

}  // namespace bake
