#pragma once
// Something drawn over the whole window after the scene, in screen pixels with the origin at the
// bottom left (a full-screen ad, a developer list). Every overlay that exists is asked each frame.
#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class DrawList;
class Font;

class WindowOverlay {
public:
    WindowOverlay();
    virtual ~WindowOverlay();
    WindowOverlay(const WindowOverlay&) = delete;
    WindowOverlay& operator=(const WindowOverlay&) = delete;

    virtual bool OverlayVisible() const = 0;
    // `font` is null when no font could be loaded: text is left out.
    virtual void DrawOverlay(DrawList& list, glm::vec2 screenSize, Font* font) const = 0;

    // In the order they were made: later ones draw on top.
    static const std::vector<WindowOverlay*>& All();
};

}  // namespace engine
