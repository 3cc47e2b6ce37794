#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

// A point of view on 3D space, for the maths that needs one. Drawing is flat and does not go through it.
class Camera : public Component {
public:
    // The first on an active object; null when there is none.
    static Camera* Main();

    // The screen's width over its height.
    float Aspect() const;
    Vec2 WorldToScreenPoint(glm::vec3 point) const;

    glm::vec3 position{0, 0, -10};
    // Of length 1 and at right angles.
    glm::vec3 forward{0, 0, 1};
    glm::vec3 up{0, 1, 0};

    bool orthographic = true;
    // Half the height of what an orthographic camera sees.
    float orthographicSize = 5;
    // From bottom to top, in degrees.
    float fieldOfView = 60;
};
