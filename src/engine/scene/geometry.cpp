/*
 * Builds, bounds and inverts the affine maps declared in the header.
 */
#include "engine/scene/geometry.h"

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    // Without rotation the axes stay exact and no trigonometry is needed.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees * kDegToRad);
    const float sin = std::sin(degrees * kDegToRad);
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    const Vec2 half = rect.Size() / 2;
    // Absolute values give the farthest corner on each axis: half sizes (2, 1) turned by 90
    // degrees reach (1, 2).
    const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
    return {center - reach, center + reach};
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Chosen so that the inverse takes the old origin back to (0, 0).
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}
