#pragma once

#include <vector>

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, InBack, OutBack, InOutBack };

// The share of the way covered at the share t of the time. The back eases leave 0..1 on the way.
float Eased(Ease ease, float t);

// A smooth line through keys, level before the first and after the last.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };
    // In order of time. Without any the curve is the line value = time.
    std::vector<Key> keys;

    float Evaluate(float time) const;
};
