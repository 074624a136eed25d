/*
 * Works out where the close button lies, whether a point hits it, and how it is drawn. Placing,
 * hit test and drawing all derive from Scale, so what is seen and what reacts stay together at any
 * screen size.
 */
#include "engine/ads/OverlayCloseButton.h"

#include "engine/render/DrawList.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

// The smaller ratio wins, so the layout fits both ways: 1920 x 1080 gives min(3.56, 1.125) =
// 1.125, hence a radius of 45.
float OverlayCloseButton::Scale(glm::vec2 screenSize) { return std::min(screenSize.x / 540.0f, screenSize.y / 960.0f); }

glm::vec2 OverlayCloseButton::Centre(glm::vec2 screenSize) {
    const float inset = 64.0f * Scale(screenSize);
    return {screenSize.x - inset, screenSize.y - inset};
}

float OverlayCloseButton::Radius(glm::vec2 screenSize) { return 40.0f * Scale(screenSize); }

// At scale 1 a press counts within 50 pixels of the centre, against a drawn radius of 40.
bool OverlayCloseButton::Hits(glm::vec2 point, glm::vec2 screenSize) {
    return glm::distance(point, Centre(screenSize)) <= Radius(screenSize) * 1.25f;
}

void OverlayCloseButton::Draw(DrawList& list, glm::vec2 screenSize, bool enabled) {
    const glm::mat3 identity(1.0f);
    const glm::vec2 centre = Centre(screenSize);
    const float radius = Radius(screenSize);
    const glm::vec4 disc = enabled ? glm::vec4(1.0f, 1.0f, 1.0f, 0.95f) : glm::vec4(1.0f, 1.0f, 1.0f, 0.25f);
    const glm::vec4 cross = enabled ? glm::vec4(0.1f, 0.1f, 0.16f, 1.0f) : glm::vec4(0.1f, 0.1f, 0.16f, 0.5f);
    // A square box whose corner radius equals its half size comes out as a circle.
    list.AddRoundedBox(identity, centre, {1, 0}, glm::vec2(radius), radius, glm::vec2(1.5f), disc);
    // The cross: two bars turned a quarter each way.
    const float half = radius * 0.5f, thickness = radius * 0.09f;
    for (const float angle : {0.785398f, -0.785398f}) {
        const glm::vec2 axis{std::cos(angle), std::sin(angle)};
        list.AddRoundedBox(identity, centre, axis, {half, thickness}, thickness, glm::vec2(1.5f), cross);
    }
}

}  // namespace engine
