#pragma once
// Something drawn over the whole window after the scene, in screen pixels with the origin at the
// bottom left (a full-screen ad, a developer list). Every overlay that exists is asked each frame.
#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class DrawList;
class Font;

class ScreenOverlay {
public:
    ScreenOverlay();
    virtual ~ScreenOverlay();
    ScreenOverlay(const ScreenOverlay&) = delete;
    ScreenOverlay& operator=(const ScreenOverlay&) = delete;

    virtual bool OverlayVisible() const = 0;
    // `font` is null when no font could be loaded: text is left out.
    virtual void DrawOverlay(DrawList& list, glm::vec2 screenSize, Font* font) const = 0;

    // In the order they were made: later ones draw on top.
    static const std::vector<ScreenOverlay*>& All();
};

}  // namespace engine
