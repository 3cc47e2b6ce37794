#include "core/math_2d_ults.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

#include "engine/routine/random.h"
#include "engine/routine/time.h"

namespace Math2DUlts {
namespace {

constexpr float kGravity = 9.81f;

Vec2 Normalized(Vec2 v) {
    return v.Length() > 1e-5f ? v / v.Length() : Vec2{};
}

template <class T>
std::span<const T> NotEmpty(std::span<const T> points) {
    if (points.empty()) throw std::invalid_argument("too few points");
    return points;
}

auto DistanceFrom(Vec2 point) {
    return [point](Vec2 other) { return (other - point).Length(); };
}

auto DistanceFrom(const Transform& point) {
    return [&point](const Component* other) {
        return (other->GetTransform().Position() - point.Position()).Length();
    };
}

std::vector<Vec2> MidPoints(std::span<const Vec2> points) {
    std::vector<Vec2> middles;
    for (std::size_t i = 1; i < points.size(); ++i) middles.push_back((points[i - 1] + points[i]) / 2);
    return middles;
}

// Nothing when the end is out of reach; not a number when the peak lies below the start.
std::optional<float> FlightTime(Vec2 startPos, Vec2 endPos, float maxHeight, float scaleG) {
    const float gravity = kGravity * scaleG;
    const float upward = std::sqrt((maxHeight - startPos.y) * 2 * gravity);
    const float discriminant = upward * upward + 2 * gravity * (startPos.y - endPos.y);
    if (gravity == 0 || discriminant < 0) return std::nullopt;
    return (upward + std::sqrt(discriminant)) / gravity;
}

Routine Nothing() {
    co_return;
}

}  // namespace

float LookEuler(Vec2 forward, EDirection direction) {
    const Vec2 n = Normalized(forward);
    if (n == Vec2{}) return 0;
    const bool up = direction == EDirection::Y;
    const float angle = std::acos(std::clamp(up ? n.y : n.x, -1.f, 1.f)) / kDegToRad;
    return (up ? n.x < 0 : n.y > 0) ? angle : -angle;
}

float LookAt(Vec2 forward, EDirection direction) {
    const float angle = LookEuler(forward, direction);
    return angle < 0 ? angle + 360 : angle;
}

float RotateTowards(float from, Vec2 to, float delta, EDirection direction) {
    const float target = LookAt(to, direction);
    const float way = std::remainder(target - from, 360.f);
    return way == 0 || std::abs(way) <= delta ? target : from + (way < 0 ? -delta : delta);
}

Vec2 AddAngle(Vec2 forward, float _angle) {
    return Affine::From({}, _angle, {1, 1}).ApplyToVector(forward);
}

Vec2 GetDirectionByAngle(float angle) {
    return {std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)};
}

Vec2 GetPositionByAngle(float angle, Vec2 point, float radius) {
    return point + GetDirectionByAngle(angle) * radius;
}

Vec2 GetRandomPositionCircle(Vec2 point, float radius) {
    return GetRandomPositionCircle(point, -180, 180, radius);
}

Vec2 GetRandomPositionCircle(Vec2 point, float radiusFrom, float radiusTo) {
    return GetRandomPositionCircle(point, -180, 180, radiusFrom, radiusTo);
}

Vec2 GetRandomPositionCircle(Vec2 point, float angleFrom, float angleTo, float radius) {
    return GetPositionByAngle(::Random::Range(angleFrom, angleTo), point, radius);
}

Vec2 GetRandomPositionCircle(Vec2 point, float angleFrom, float angleTo, float radiusFrom, float radiusTo) {
    const float angle = ::Random::Range(angleFrom, angleTo);
    return GetPositionByAngle(angle, point, ::Random::Range(radiusFrom, radiusTo));
}

Vec2 Random() {
    return {static_cast<float>(::Random::Range(-1, 1)), static_cast<float>(::Random::Range(-1, 1))};
}

Vec2 Random(float minx, float miny, float maxx, float maxy) {
    return {::Random::Range(minx, maxx), ::Random::Range(miny, maxy)};
}

Vec2 GetCenter(std::span<const Vec2> points) {
    return std::accumulate(points.begin(), points.end(), Vec2{}) /
           static_cast<float>(NotEmpty(points).size());
}

Vec2 MinDistance(Vec2 point, std::span<const Vec2> points) {
    return std::ranges::min(NotEmpty(points), {}, DistanceFrom(point));
}

Vec2 MaxDistance(Vec2 point, std::span<const Vec2> points) {
    return std::ranges::max(NotEmpty(points), {}, DistanceFrom(point));
}

Component& MinDistance(const Transform& point, std::span<Component* const> points) {
    return *std::ranges::min(NotEmpty(points), {}, DistanceFrom(point));
}

Transform& MaxDistance(const Transform& point, std::span<Component* const> points) {
    return std::ranges::max(NotEmpty(points), {}, DistanceFrom(point))->GetTransform();
}

Vec2 MinDistanceMidPointOfPolygon(Vec2 point, std::span<const Vec2> points) {
    return MinDistance(point, MidPoints(points));
}

Vec2 MaxDistanceMidPointOfPolygon(Vec2 point, std::span<const Vec2> points) {
    return MaxDistance(point, MidPoints(points));
}

Vec2 MinCircleCut(Vec2 pos, float radius, std::span<const Vec2> points) {
    std::vector<Vec2> centres;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 half = (points[i] - points[i - 1]) / 2;
        if (half.Length() > radius) continue;
        const float angle = std::acos(half.Length() / radius) / kDegToRad;
        for (const float turn : {angle, -angle})
            centres.push_back(points[i - 1] + Normalized(AddAngle(half, turn)) * radius);
    }
    return MinDistance(pos, centres);
}

Vec2 GetJumpInfoByTime(Vec2 startPos, Vec2 endPos, float timeX, float scaleG) {
    return (endPos - startPos) / timeX + Vec2{0, kGravity / 2 * scaleG * timeX};
}

float GetTimeOfJump(Vec2 startPos, Vec2 endPos, float maxHeight, float scaleG) {
    return FlightTime(startPos, endPos, maxHeight, scaleG).value_or(0);
}

Routine JumpToTime(Ref<Transform> transform, Vec2 startPos, Vec2 endPos, float timeX, float scaleG,
                   Callback<> callback) {
    Vec2 velocity = GetJumpInfoByTime(startPos, endPos, timeX, scaleG);
    transform->SetPosition(startPos);
    // A time that is not a number ends the jump at once.
    while (timeX > 0) {
        transform->SetPosition(transform->Position() + velocity * Time::Delta());
        velocity.y -= kGravity * scaleG * Time::Delta();
        timeX -= Time::Delta();
        co_await NextFrame();
    }
    transform->SetPosition(endPos);
    callback();
}

Routine JumpTo(Ref<Transform> transform, Vec2 startPos, Vec2 endPos, float speedX, float scaleG,
               Callback<> callback) {
    return JumpToTime(transform, startPos, endPos, std::abs(endPos.x - startPos.x) / speedX, scaleG,
                      callback);
}

Routine JumpToAngle(Ref<Transform> transform, Vec2 startPos, Vec2 endPos, float angle, float scaleG,
                    Callback<> callback) {
    const Vec2 way = endPos - startPos;
    const float fall = std::abs(way.x) * std::tan(angle * kDegToRad) - way.y;
    return JumpToTime(transform, startPos, endPos, std::sqrt(2 * fall / (kGravity * scaleG)), scaleG,
                      callback);
}

Routine JumpToHeight(Ref<Transform> transform, Vec2 startPos, Vec2 endPos, float maxHeight, float scaleG,
                     Callback<> callback) {
    const auto time = FlightTime(startPos, endPos, maxHeight, scaleG);
    return time ? JumpToTime(transform, startPos, endPos, *time, scaleG, callback) : Nothing();
}

Routine Shrink(Ref<Transform> transform, float velocity, float gravityScale) {
    const Vec2 start = transform->Position();
    const float launch = velocity;
    for (;;) {
        transform->SetPosition(transform->Position() + Vec2{0, velocity * Time::Delta()});
        velocity -= gravityScale * kGravity * Time::Delta();
        if ((launch < 0 && velocity > -launch) || (launch > 0 && velocity < -launch)) break;
        co_await NextFrame();
    }
    transform->SetPosition(start);
}

}  // namespace Math2DUlts
