#pragma once
// The small card of the stand-in review service: the store's "rate this game" sheet over the
// bottom of the game, with five stars, shown while a launched flow runs. Pure state and drawing.
#include "engine/render/WindowOverlay.h"

namespace engine {

class ReviewOverlay : public WindowOverlay {
public:
    void Open() { open_ = true; }
    void Close() { open_ = false; }
    bool IsOpen() const { return open_; }

    bool OverlayVisible() const override { return open_; }
    void DrawOverlay(DrawList& list, glm::vec2 screenSize, Font* font) const override;

private:
    bool open_ = false;
};

}  // namespace engine
