#pragma once

#include <vector>

#include "bake/sprite.h"

namespace bake {

// Sprites of one size laid over each other, then scaled as one until what they show fills a square.
struct Cutout {
    struct Layer {
        Sprite sprite;
        bool mirrored = false;
    };

    std::vector<Layer> layers;  // At least one.
    double left = 0;
    double top = 0;
    double side = 0;
};

// A square picture made of cutouts, the last on top.
Sprite Collage(double side, std::vector<Cutout> cutouts);

}  // namespace bake
