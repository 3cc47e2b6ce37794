#include "core/utility_scene.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace Vantrel::Utility {

void CopyRectTransform(const Transform& from, Transform& to) {
    to.SetAnchors(from.AnchorMin(), from.AnchorMax());
    to.SetAnchoredPosition(from.AnchoredPosition());
    to.SetSizeDelta(from.SizeDelta());
}

bool IsTemplateAsset(const Object& object) {
    return std::ranges::none_of(Scenes::Roots(), [&](const Object* root) { return object.IsWithin(*root); });
}

Routine CRDelayFunction(float time, std::function<void()> callback) {
    co_await Seconds(time);
    if (callback) callback();
}

float SignedAngleBetween(glm::vec3 a, glm::vec3 b, glm::vec3 n) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < 1e-15f) return 0;
    const float angle = std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)) / kDegToRad;
    return glm::dot(n, glm::cross(a, b)) < 0 ? -angle : angle;
}

float AngleInDeg(glm::vec3 vec1, glm::vec3 vec2) {
    return SignedAngleBetween(vec1, vec2, {0, 1, 0});
}

Vec2 WorldToScreenPointProjected(const Camera& camera, glm::vec3 worldPos) {
    const float depth = glm::dot(camera.forward, worldPos - camera.position);
    if (depth <= 0) worldPos -= camera.forward * depth * 1.01f;
    return camera.WorldToScreenPoint(worldPos);
}

Mesh CreateCube(glm::vec3 size, bool /*save*/) {
    static const glm::vec3 kCorners[] = {{-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {-1, -1, -1},
                                         {-1, 1, 1},  {1, 1, 1},  {1, 1, -1},  {-1, 1, -1}};
    static const struct {
        int corners[4];
        glm::vec3 normal;
    } kFaces[] = {{{0, 1, 2, 3}, {0, -1, 0}}, {{7, 4, 0, 3}, {-1, 0, 0}}, {{4, 5, 1, 0}, {0, 0, 1}},
                  {{6, 7, 3, 2}, {0, 0, -1}}, {{5, 6, 2, 1}, {1, 0, 0}},  {{7, 6, 5, 4}, {0, 1, 0}}};

    Mesh mesh;
    for (const auto& face : kFaces) {
        const int first = static_cast<int>(mesh.vertices.size());
        for (const int corner : face.corners) mesh.vertices.push_back(kCorners[corner] * size / 2.f);
        for (const int offset : {3, 1, 0, 3, 2, 1}) mesh.triangles.push_back(first + offset);
        mesh.normals.insert(mesh.normals.end(), 4, face.normal);
        mesh.uv.insert(mesh.uv.end(), {{1, 1}, {0, 1}, {0, 0}, {1, 0}});
    }
    return mesh;
}

}  // namespace Vantrel::Utility
