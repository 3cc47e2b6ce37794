/*
 * Makes the tweens for transforms, graphics and other values. Each function hands Tween::Start a
 * closure that reads the starting value when the tween begins and returns the setter to call with
 * the eased share, along with the distance for tweens by speed. The closures hold plain references
 * or pointers to the target, which works because a tween stops being stepped once its target's
 * life is over. Paths and shakes are laid out in full at the start as a Polyline and then just
 * looked up.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/routine/random.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Tweens {
namespace {

using Motion = Tween::Motion;

float Distance(float from, float to) {
    return std::abs(to - from);
}

float Distance(Vec2 from, Vec2 to) {
    return (to - from).Length();
}

template <class Value, class Get, class Set>
Tween Between(const Referable& target, Get get, Set set, Value to, float seconds) {
    return Tween::Start(target, seconds, [=] {
        const Value from = get();
        // At a share of exactly 1 the target value itself is set, as interpolation could miss it
        // by rounding. A back ease passes 1 on the way and is meant to go beyond `to`.
        return Motion{[=](float t) { set(t == 1 ? to : Lerp(from, to, t)); }, Distance(from, to)};
    });
}

template <class Target, class Value>
Tween Property(Target& target, Value (Target::*get)() const, void (Target::*set)(Value), Value to,
               float seconds) {
    return Between(target, std::bind_front(get, &target), std::bind_front(set, &target), to, seconds);
}

// Straight pieces between points, each point reached at its own share of the way.
class Polyline {
public:
    // The start has mark 0, and the two lists stay equally long: marks_[i] is the length of the
    // line up to points_[i].
    explicit Polyline(Vec2 start) : points_{start}, marks_{0} {}

    // The length needn't be the real one. Shake gives every piece the same, so that each takes the
    // same time.
    void Add(Vec2 point, float length) {
        points_.push_back(point);
        marks_.push_back(Length() + length);
    }
    void Add(Vec2 point) { Add(point, (point - points_.back()).Length()); }
    float Length() const { return marks_.back(); }

    // An ease that overshoots goes on along the first or last piece.
    Vec2 At(float share) const {
        // Also covers a line of a single point, for which the search below would have no valid
        // range.
        if (share == 1 || Length() <= 0) return points_.back();
        const float mark = share * Length();
        // The first and last marks are left out of the search, so i always names the end of a
        // piece. With marks 0, 10 and 30, a share of 0.5 is mark 15: i is 2, a quarter of the way
        // along the second piece. A share of 1.1 is mark 33 and runs on past the end of that
        // piece.
        const auto i = std::upper_bound(marks_.begin() + 1, marks_.end() - 1, mark) - marks_.begin();
        const float span = marks_[i] - marks_[i - 1];
        // A piece between two equal points has no length to divide by.
        return span > 0 ? Lerp(points_[i - 1], points_[i], (mark - marks_[i - 1]) / span) : points_[i];
    }

private:
    std::vector<Vec2> points_;
    std::vector<float> marks_;
};

// Needs at least one point; a single one gives a line without length.
Polyline CatmullRom(const std::vector<Vec2>& points) {
    constexpr int kPiecesPerSpan = 20;
    Polyline line(points.front());
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 from = points[i];
        const Vec2 to = points[i + 1];
        const Vec2 chord = to - from;
        // The curve passes a point in the direction from its neighbour before to the one after.
        // The first and last points lack a neighbour and use the straight way instead.
        const Vec2 leaving = i > 0 ? (to - points[i - 1]) / 2 : chord;
        const Vec2 arriving = i + 2 < points.size() ? (points[i + 2] - from) / 2 : chord;
        for (int piece = 1; piece < kPiecesPerSpan; ++piece) {
            const float t = static_cast<float>(piece) / kPiecesPerSpan;
            // The same cubic as in Curve::Evaluate. For just two points the terms add up to an
            // even straight line: at 0.25 they give 0.15625 + 0.09375 of the way.
            line.Add(Lerp(from, to, t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * t * (1 - t));
        }
        // Added as given, so that the line goes exactly through each point.
        line.Add(to);
    }
    return line;
}

}  // namespace

Tween Float(const Referable& owner, std::function<float()> get, std::function<void(float)> set, float to,
            float seconds) {
    return Between(owner, std::move(get), std::move(set), to, seconds);
}

Tween Move(Transform& target, Vec2 to, float seconds) {
    return Property(target, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween Jump(Transform& target, Vec2 to, float height, float seconds) {
    return Tween::Start(target, seconds, [=, &target] {
        const Vec2 from = target.Position();
        const auto hop = [=, &target](float t) {
            // The height uses a clamped share, since beyond 0..1 the parabola would turn negative.
            // Halfway it adds the full height, a quarter of the way three quarters of it.
            const float rise = Clamp01(t);
            target.SetPosition(Lerp(from, to, t) + Vec2{0, 4 * height * rise * (1 - rise)});
        };
        return Motion{hop, (to - from).Length()};
    });
}

Tween Path(Transform& target, std::vector<Vec2> points, float seconds) {
    return Tween::Start(target, seconds, [&target, points = std::move(points)]() mutable {
        const Vec2 start = target.Position();
        // The path begins where the target stands, unless its first point is already there. With
        // no points at all, the target stays in place.
        if (points.empty() || (points.front() - start).Length() > 0.01f) points.insert(points.begin(), start);
        const Polyline line = CatmullRom(points);
        return Motion{[line, &target](float t) { target.SetPosition(line.At(t)); }, line.Length()};
    });
}

Tween MoveAnchored(Transform& target, Vec2 to, float seconds) {
    return Property(target, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, to, seconds);
}

Tween MoveAnchoredY(Transform& target, float to, float seconds) {
    return Float(
        target, [&target] { return target.AnchoredPosition().y; },
        [&target](float y) {
            // The current x is read at each step, so another tween can move the target sideways
            // meanwhile.
            target.SetAnchoredPosition({target.AnchoredPosition().x, y});
        },
        to, seconds);
}

Tween Shake(Transform& target, float seconds, Vec2 strength, int vibrato, float randomness) {
    return Tween::Start(target, seconds, [=, &target] {
        // At least two, because the fading below divides by throws - 1. A vibrato of 10 for half a
        // second gives 5 throws.
        const int throws = std::max(2, static_cast<int>(vibrato * seconds));
        const Vec2 rest = target.AnchoredPosition();
        Polyline line(rest);
        float degrees = Random::Range(0.f, 360.f);
        for (int i = 0; i < throws; ++i) {
            const Vec2 direction{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
            // Each throw is weaker than the one before: 5 of them have strengths 1, 0.75, 0.5,
            // 0.25 and 0. The last therefore lies on the resting place and the shake ends where it
            // began.
            line.Add(rest + direction * strength * (1 - static_cast<float>(i) / (throws - 1)), 1);
            // Roughly the opposite side each time, off by up to `randomness` degrees either way.
            degrees += 180 + Random::Range(-randomness, randomness);
        }
        return Motion{[line, &target](float t) { target.SetAnchoredPosition(line.At(t)); }};
    });
}

Tween Scale(Transform& target, Vec2 to, float seconds) {
    return Property(target, &Transform::Scale, &Transform::SetScale, to, seconds);
}

Tween Scale(Transform& target, float to, float seconds) {
    return Scale(target, {to, to}, seconds);
}

Tween ScaleY(Transform& target, float to, float seconds) {
    return Float(
        target, [&target] { return target.Scale().y; },
        [&target](float y) {
            // Leaves x to whatever else may be scaling it.
            target.SetScale({target.Scale().x, y});
        },
        to, seconds);
}

Tween Rotate(Transform& target, float degrees, float seconds) {
    // Degrees are treated as plain numbers, with no shorter way round: from 350 to 10 it turns
    // back by 340.
    return Property(target, &Transform::Rotation, &Transform::SetRotation, degrees, seconds);
}

Tween Fade(Graphic& target, float alpha, float seconds) {
    return Property(target, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Fade(CanvasGroup& target, float alpha, float seconds) {
    return Property(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Fill(Image& target, float amount, float seconds) {
    return Property(target, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

}  // namespace Tweens
