#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/object.h"

class Camera;

struct Mesh {
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;
    std::vector<glm::vec3> normals;
    std::vector<Vec2> uv;
};

// The toolbox's operations on scene objects and in 3D space.
namespace Vantrel::Utility {

// Copies the listed members and the enabled flag to the destination's T, which it adds if need be.
template <ReflectedRecord T>
T& CopyComponent(T& component, Object& destination) {
    T* copy = nullptr;
    for (Component* each : destination.Components()) {
        if (!copy && typeid(*each) == typeid(T)) copy = static_cast<T*>(each);
    }
    if (!copy) copy = &destination.Add<T>();
    component.VisitMembers(
        [&](const auto&... from) { copy->VisitMembers([&](auto&... to) { ((to = from), ...); }); });
    copy->SetEnabled(component.Enabled());
    return *copy;
}

// The anchors, the anchored position and the size delta.
void CopyRectTransform(const Transform& from, Transform& to);
// True for an object that is in no loaded scene.
bool IsTemplateAsset(const Object& object);
// Calls back after that much scaled time.
Routine CRDelayFunction(float time, std::function<void()> callback);

// In degrees; negative when a × b points away from n.
float SignedAngleBetween(glm::vec3 a, glm::vec3 b, glm::vec3 n);
// About the world's up axis.
float AngleInDeg(glm::vec3 vec1, glm::vec3 vec2);
// A point behind the camera is first moved to just in front of it.
Vec2 WorldToScreenPointProjected(const Camera& camera, glm::vec3 worldPos);
// A box about the origin, with four vertices to a face.
Mesh CreateCube(glm::vec3 size, bool save = false);

}  // namespace Vantrel::Utility

namespace Utility = Vantrel::Utility;
