#pragma once

#include <span>

#include "engine/scene/object.h"
#include "engine/scene/signal.h"

// The axis along which a sprite faces: its right or its top.
enum class EDirection { X, Y };

// Plane geometry and ballistic motion. Angles and rotations are degrees, counter-clockwise.
namespace Math2DUlts {

// The rotation, from -180 to 180, that turns a sprite to face along `forward`.
float LookEuler(Vec2 forward, EDirection direction = EDirection::Y);
// The same from 0 to 360.
float LookAt(Vec2 forward, EDirection direction = EDirection::Y);
// At most `delta` further towards facing along `to`, the short way round.
float RotateTowards(float from, Vec2 to, float delta, EDirection direction = EDirection::Y);
Vec2 AddAngle(Vec2 forward, float _angle);

Vec2 GetDirectionByAngle(float angle);
Vec2 GetPositionByAngle(float angle, Vec2 point, float radius);
Vec2 GetRandomPositionCircle(Vec2 point, float radius);
Vec2 GetRandomPositionCircle(Vec2 point, float radiusFrom, float radiusTo);
Vec2 GetRandomPositionCircle(Vec2 point, float angleFrom, float angleTo, float radius);
Vec2 GetRandomPositionCircle(Vec2 point, float angleFrom, float angleTo, float radiusFrom, float radiusTo);
// Each coordinate is -1 or 0.
Vec2 Random();
Vec2 Random(float minx, float miny, float maxx, float maxy);

// These throw when they are given too few points. Of equals, the first wins.
Vec2 GetCenter(std::span<const Vec2> points);
Vec2 MinDistance(Vec2 point, std::span<const Vec2> points);
Vec2 MaxDistance(Vec2 point, std::span<const Vec2> points);
Component& MinDistance(const Transform& point, std::span<Component* const> points);
Transform& MaxDistance(const Transform& point, std::span<Component* const> points);
// Among the middles of the sides; the line does not close.
Vec2 MinDistanceMidPointOfPolygon(Vec2 point, std::span<const Vec2> points);
Vec2 MaxDistanceMidPointOfPolygon(Vec2 point, std::span<const Vec2> points);
// The nearest centre of a circle of that radius through two neighbouring points.
Vec2 MinCircleCut(Vec2 pos, float radius, std::span<const Vec2> points);

// Gravity is 9.81 units a second squared, times `scaleG`.
// The launch velocity for a flight of that length.
Vec2 GetJumpInfoByTime(Vec2 startPos, Vec2 endPos, float timeX, float scaleG = 1);
// Of a flight whose peak is at y = maxHeight; 0 when the end lies above that.
float GetTimeOfJump(Vec2 startPos, Vec2 endPos, float maxHeight, float scaleG = 1);

// These move in world space on scaled time, and end exactly on `endPos`.
Routine JumpToTime(Ref<Transform> transform, Vec2 startPos, Vec2 endPos, float timeX, float scaleG = 1,
                   Callback<> callback = {});
Routine JumpTo(Ref<Transform> transform, Vec2 startPos, Vec2 endPos, float speedX, float scaleG = 1,
               Callback<> callback = {});
Routine JumpToAngle(Ref<Transform> transform, Vec2 startPos, Vec2 endPos, float angle, float scaleG = 1,
                    Callback<> callback = {});
// Does nothing at all when the end lies above the peak.
Routine JumpToHeight(Ref<Transform> transform, Vec2 startPos, Vec2 endPos, float maxHeight, float scaleG = 1,
                     Callback<> callback = {});
// A dip, or a hop, and back. It ends only if gravity opposes the velocity; the default pulls upwards.
Routine Shrink(Ref<Transform> transform, float velocity, float gravityScale = -1);

}  // namespace Math2DUlts
