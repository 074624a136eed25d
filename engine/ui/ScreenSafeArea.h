#pragma once
// The part of the screen not covered by a notch, rounded corners or system bars, in pixels with
// the origin at the bottom left. The whole screen on desktop; `--safe-area x,y,w,h` and the script
// action "safe-area" set it, to see how screens fit round a phone's notch.
#include <glm/vec4.hpp>

#include <optional>

namespace engine {

class ScreenSafeArea {
public:
    // x, y, width, height; a set rectangle is clipped to the screen.
    static glm::vec4 Rect();
    static void Set(const glm::vec4& rect);
    // Back to the whole screen.
    static void Reset();
    static bool IsSet();
    // The safe area, on a landscape screen narrowed to a centred portrait column `aspect` (width
    // over height) as wide as it is high: the game is laid out for a phone held upright, and in
    // landscape it plays in that column with empty bars either side. On a portrait screen, Rect().
    static glm::vec4 Column(float aspect);
};

}  // namespace engine
