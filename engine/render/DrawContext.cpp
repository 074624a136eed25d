#include "engine/render/DrawContext.h"

#include "engine/core/Transform.h"

#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>

#include <algorithm>

namespace engine {
namespace {
// The longer of the two scaled axes: the most a local unit can stretch.
float MaxScale(const glm::mat3& m) { return std::max(glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1]))); }
// Local units per world unit along a local direction; 0 when the transform flattens it away.
float LocalPerWorld(const glm::mat3& m, glm::vec2 direction) {
    const float stretch = glm::length(glm::mat2(m) * direction);
    return stretch > 1e-6f ? 1.0f / stretch : 0.0f;
}
}  // namespace

glm::mat3 DrawContext::ToWorld(const Transform& transform) {
    const glm::mat4 m = transform.LocalToWorld();
    return glm::mat3(glm::vec3(m[0].x, m[0].y, 0.0f), glm::vec3(m[1].x, m[1].y, 0.0f), glm::vec3(m[3].x, m[3].y, 1.0f));
}

bool DrawContext::Visible(const glm::mat3& toWorld, glm::vec2 localCentre, float localRadius) const {
    const glm::vec2 centre = glm::vec2(toWorld * glm::vec3(localCentre, 1.0f));
    const float radius = localRadius * MaxScale(toWorld);
    return centre.x + radius >= viewMin.x && centre.x - radius <= viewMax.x && centre.y + radius >= viewMin.y &&
           centre.y - radius <= viewMax.y;
}

glm::vec2 DrawContext::EdgeMargin(const glm::mat3& toWorld, glm::vec2 axis) const {
    const glm::vec2 across{-axis.y, axis.x};
    return worldUnitsPerPixel * glm::vec2(LocalPerWorld(toWorld, axis), LocalPerWorld(toWorld, across));
}

}  // namespace engine
