#pragma once
// A view of the platform itself over the whole window, above the scene and its UI: what a phone
// shows on top of an app (a full-screen ad, the ad SDK's debugger). Not part of any scene, so it
// lives on across scene changes. Drawn after the screen overlays, in screen pixels with the origin
// at the bottom left, in the order the views were made.
#include "engine/render/DrawContext.h"

#include <vector>

namespace engine {

class DrawList;

class PlatformOverlay {
public:
    PlatformOverlay();
    virtual ~PlatformOverlay();
    PlatformOverlay(const PlatformOverlay&) = delete;
    PlatformOverlay& operator=(const PlatformOverlay&) = delete;

    virtual bool OverlayVisible() const = 0;
    // `context` spans the screen in pixels (viewMax is the screen size); its font may be null.
    virtual void DrawOverlay(DrawList& list, const DrawContext& context) const = 0;

    static const std::vector<PlatformOverlay*>& All();
};

}  // namespace engine
