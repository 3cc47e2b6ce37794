/*
 * Plain value types for 2D places and colours. Rect and Affine are built on Vec2's componentwise
 * operators, and maps chain through Affine's operator*. Colours are worked on as floats in Color
 * and packed into bytes by Color32::From, which clamps where Color itself does not.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/assets/reflect.h"

// The y axis points up and angles are degrees, counter-clockwise.

inline constexpr float kDegToRad = 3.14159265358979f / 180;

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

struct Vec2 {
    float x = 0;
    float y = 0;
    REFLECT(x, y)

    float Length() const { return std::sqrt(x * x + y * y); }

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    // Component by component, not a dot product: (2, 3) * (4, 5) is (8, 15).
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    // The divisor is not checked, so callers rule out 0 first, as Affine::Inverse does with its
    // determinant.
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

struct Rect {
    Vec2 min;
    Vec2 max;

    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    // All four edges count as inside, so a point on the border between two touching rectangles is
    // in both.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    // Strict comparisons: rectangles that only share an edge do not overlap.
    constexpr bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    // Empty, with its corners crossed, when the two do not overlap.
    constexpr Rect Intersection(const Rect& other) const {
        // Takes the larger min and the smaller max. Spans 0 to 4 and 6 to 9 give min 6 and max 4,
        // which IsEmpty reports as empty.
        return {{min.x > other.min.x ? min.x : other.min.x, min.y > other.min.y ? min.y : other.min.y},
                {max.x < other.max.x ? max.x : other.max.x, max.y < other.max.y ? max.y : other.max.y}};
    }
    // A zero width or height is empty too, not only crossed corners.
    constexpr bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    // A negative margin shrinks and may cross the corners: a span of 0 to 4 with -3 becomes 3 to
    // 1.
    constexpr Rect Grown(float margin) const {
        return {min - Vec2{margin, margin}, max + Vec2{margin, margin}};
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Maps (x, y) to origin + x * xAxis + y * yAxis.
struct Affine {
    // The defaults leave every point where it is.
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine From(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
    // The upright box around the mapped rectangle.
    Rect Bounds(const Rect& rect) const;
    // A map that has collapsed (a scale of 0) has no inverse and sends everything to the origin.
    Affine Inverse() const;

    // The right-hand map applies first: (outer * inner).Apply(p) is outer.Apply(inner.Apply(p)),
    // up to rounding. Axes are directions, so outer's origin moves only inner's origin.
    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.ApplyToVector(inner.xAxis), outer.ApplyToVector(inner.yAxis),
                outer.Apply(inner.origin)};
    }
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    REFLECT(r, g, b, a)

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Each byte is masked out, so bits above the low 24 are ignored. 0xFF8000 gives r 1, g
        // 128/255 and b 0.
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
    // Tints channel by channel, alpha included; kWhite leaves the other colour unchanged.
    friend constexpr Color operator*(Color p, Color q) {
        return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
    }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// Defaults to transparent black, whereas Color defaults to opaque white.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr Color32 From(Color color) {
        // The cast truncates, so adding 0.5 rounds to the nearest: 0.5 becomes 127.5, then 128.
        // Clamping first keeps the result within a byte.
        auto channel = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
        return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    }
    constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

    friend constexpr bool operator==(Color32, Color32) = default;
};

// None of these clamps t.
constexpr float Lerp(float from, float to, float t) {
    // A t of 1.5 from 10 to 20 gives 25.
    return from + (to - from) * t;
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
