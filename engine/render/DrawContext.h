#pragma once
// What a renderer needs to know to add its geometry for one camera's frame.
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace engine {

class Font;
class Transform;

struct DrawContext {
    glm::vec2 viewMin{0.0f}, viewMax{0.0f};  // the world rectangle the camera sees
    float worldUnitsPerPixel = 0.01f;
    Font* font = nullptr;  // null when no font could be loaded: text is skipped

    // False when a circle of `localRadius` around `localCentre` is wholly outside the view.
    bool Visible(const glm::mat3& toWorld, glm::vec2 localCentre, float localRadius) const;
    // The 2D part of a transform's local-to-world matrix.
    static glm::mat3 ToWorld(const Transform& transform);
    // Local units that one pixel spans along `axis` (a local unit vector) and across it: the room a
    // shape's quad needs beyond its outline for the smooth edge, however the object is stretched.
    glm::vec2 EdgeMargin(const glm::mat3& toWorld, glm::vec2 axis = {1.0f, 0.0f}) const;
};

}  // namespace engine
