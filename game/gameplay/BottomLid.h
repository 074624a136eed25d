#pragma once
// The lid under the start container: a press while playing slides it 4 units to the right over
// half a second, and the balls fall. Presses before the level has started do nothing.
#include "engine/core/Component.h"

class BottomLid : public engine::Component {
    GF_TYPE(BottomLid, engine::Component)
public:
    static constexpr float kSlide = 4.0f;
    static constexpr float kSlideDuration = 0.5f;

    void OnPointerDown(const engine::PointerEventData& data) override;
    // The player has opened it: pressed it while playing.
    bool IsOpened() const { return opened_; }

private:
    bool opened_ = false;
};
