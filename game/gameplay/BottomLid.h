#pragma once
// The lid under the start container: a press while playing slides it 4 units to the right over
// half a second, and the balls fall. Presses before the level has started do nothing. Each
// further press slides it 4 more, but never past `travelLimit` from where it was closed: the
// course's side wall stops it (the lid goes into the wall, drawn under it, and never sticks out
// of the course beyond it).
#include "engine/core/Component.h"

class BottomLid : public engine::Component {
    GF_TYPE(BottomLid, engine::Component)
public:
    static void DeclareFields(engine::Fields<BottomLid>& f) { f("travelLimit", &BottomLid::travelLimit); }

    static constexpr float kSlide = 4.0f;
    static constexpr float kSlideDuration = 0.5f;

    // World units the lid may move right of its closed place, in all; 0: no limit.
    float travelLimit = 0.0f;

    void OnPointerDown(const engine::PointerEventData& data) override;
    // The player has opened it: pressed it while playing.
    bool IsOpened() const { return opened_; }

private:
    bool opened_ = false;
    float closedX_ = 0.0f;
};
