/*
 * Finds the camera and projects world points onto the screen, by measuring them along the camera's
 * own axes.
 */
#include "engine/render/camera.h"

#include <glm/geometric.hpp>

#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"

Camera* Camera::Main() {
    return Scenes::Find<Camera>();
}

float Camera::Aspect() const {
    return Screen::Size().x / Screen::Size().y;
}

Vec2 Camera::WorldToScreenPoint(glm::vec3 point) const {
    const glm::vec3 offset = point - position;
    // In perspective the visible half height grows with depth: at 60 degrees and depth 10 it is 10
    // * tan 30, about 5.8.
    const float halfHeight =
        orthographic ? orthographicSize : glm::dot(offset, forward) * std::tan(fieldOfView * kDegToRad / 2);
    const Vec2 center = Screen::Size() / 2;
    if (halfHeight == 0) return center;
    const Vec2 seen{glm::dot(offset, glm::cross(up, forward)), glm::dot(offset, up)};
    return center + seen * (center.y / halfHeight);
}
