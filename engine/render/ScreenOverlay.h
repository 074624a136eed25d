#pragma once
// Something drawn over the world in screen pixels after the main camera's frame: the UI
// canvases. The render system draws every active overlay in sorting order (ties: the one enabled
// later on top) into one list of its own, with one-pixel units and the origin at the bottom left.
#include "engine/core/Component.h"
#include "engine/render/DrawContext.h"

#include <cstdint>
#include <vector>

namespace engine {

class DrawList;

class ScreenOverlay : public Component {
    GF_TYPE(ScreenOverlay, Component)
public:
    static const std::vector<ScreenOverlay*>& ActiveOverlays();
    uint64_t EnableSequence() const { return enableSequence_; }
    // Higher orders are drawn over lower ones.
    virtual int32_t OverlayOrder() const = 0;
    // Adds this overlay's geometry; `context` spans the screen in pixels.
    virtual void DrawOverlay(DrawList& list, const DrawContext& context) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    int32_t activeSlot_ = -1;
    uint64_t enableSequence_ = 0;
};

}  // namespace engine
