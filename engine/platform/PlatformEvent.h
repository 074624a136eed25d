#pragma once
// What the window reports, already in the game's terms: pointer positions are screen pixels with
// the origin at the bottom-left corner, as the camera and the input expect.
#include <glm/vec2.hpp>

namespace engine {

struct PlatformEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, BackKey, Focus, Pause, Resized, Quit };

    // The mouse is pointer -1; touches count from 0 in the order the fingers went down.
    static constexpr int kMousePointer = -1;

    Kind kind;
    glm::vec2 position{0.0f};  // pointer events
    int pointerId = kMousePointer;
    bool value = false;  // Focus: has focus; Pause: paused
};

}  // namespace engine
