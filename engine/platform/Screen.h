#pragma once
// Size of the picture the game draws, in pixels. The window keeps it current; with no window
// (headless logic, tests) it is a phone-shaped virtual screen that can be set.
#include <glm/vec2.hpp>

namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static int Width();
    static int Height();
    static glm::vec2 Size();
    // Drawable pixels per window point (2 on a high-DPI display, 1 otherwise).
    static float PixelScale();

    // Used by the window when it is created or resized, and by tests for a virtual screen.
    static void SetSize(int width, int height, float pixelScale = 1.0f);
    static void ResetToDefault();
};

}  // namespace engine
