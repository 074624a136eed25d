#include "engine/render/ScreenOverlay.h"

namespace engine {
namespace {
std::vector<ScreenOverlay*>& Active() {
    static std::vector<ScreenOverlay*> overlays;
    return overlays;
}
uint64_t nextSequence = 0;
}  // namespace

const std::vector<ScreenOverlay*>& ScreenOverlay::ActiveOverlays() { return Active(); }

void ScreenOverlay::OnEnable() {
    if (activeSlot_ >= 0) return;
    activeSlot_ = static_cast<int32_t>(Active().size());
    enableSequence_ = ++nextSequence;
    Active().push_back(this);
}

void ScreenOverlay::OnDisable() {
    if (activeSlot_ < 0) return;
    auto& all = Active();
    ScreenOverlay* last = all.back();
    all[activeSlot_] = last;
    last->activeSlot_ = activeSlot_;
    all.pop_back();
    activeSlot_ = -1;
}

}  // namespace engine
