#pragma once
// The round close button in the top-right corner of a full-screen overlay: big enough for a
// thumb on any screen (80 pixels across on the 540 x 960 phone screen, scaled with it).
#include <glm/vec2.hpp>

namespace engine {

class DrawList;

class OverlayCloseButton {
public:
    // Screen pixels, origin bottom-left.
    static glm::vec2 Centre(glm::vec2 screenSize);
    static float Radius(glm::vec2 screenSize);
    // A press within a little more than the drawn circle counts.
    static bool Hits(glm::vec2 point, glm::vec2 screenSize);
    // Dimmed while it cannot be used yet.
    static void Draw(DrawList& list, glm::vec2 screenSize, bool enabled);
    // Screen pixels per point of the 540 x 960 layout.
    static float Scale(glm::vec2 screenSize);
};

}  // namespace engine
