#include "engine/ui/ScreenSafeArea.h"

#include "engine/platform/Screen.h"

#include <algorithm>

namespace engine {
namespace {
std::optional<glm::vec4> simulated;
}

glm::vec4 ScreenSafeArea::Rect() {
    const glm::vec2 screen = Screen::Size();
    if (!simulated) return {0.0f, 0.0f, screen.x, screen.y};
    // Clipped to the screen, so that a notch set for a taller phone still leaves a usable area.
    const float x0 = std::clamp(simulated->x, 0.0f, screen.x), y0 = std::clamp(simulated->y, 0.0f, screen.y);
    const float x1 = std::clamp(simulated->x + simulated->z, x0, screen.x);
    const float y1 = std::clamp(simulated->y + simulated->w, y0, screen.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

glm::vec4 ScreenSafeArea::Column(float aspect) {
    const glm::vec4 safe = Rect();
    const glm::vec2 screen = Screen::Size();
    if (screen.x <= screen.y || !(aspect > 0)) return safe;
    const float width = std::min(safe.z, safe.w * aspect);
    // Centred on the screen, as the view is; kept inside the safe area when the notch is off-centre.
    const float x0 = std::clamp(screen.x * 0.5f - width * 0.5f, safe.x, safe.x + safe.z - width);
    return {x0, safe.y, width, safe.w};
}

void ScreenSafeArea::Set(const glm::vec4& rect) { simulated = rect; }
void ScreenSafeArea::Reset() { simulated.reset(); }
bool ScreenSafeArea::IsSet() { return simulated.has_value(); }

}  // namespace engine
