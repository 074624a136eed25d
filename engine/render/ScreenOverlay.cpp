/*
 * Keeps enabled overlays in one shared list, from which each is removed by its slot.
 */
#include "engine/render/ScreenOverlay.h"

#include "engine/core/ActiveList.h"

namespace engine {
namespace {
ActiveList<ScreenOverlay>& Overlays() {
    static ActiveList<ScreenOverlay> list;
    return list;
}
}  // namespace

const std::vector<ScreenOverlay*>& ScreenOverlay::ActiveOverlays() { return Overlays().Members(); }

void ScreenOverlay::OnEnable() {
    // Enabling one already listed changes neither slot nor sequence.
    if (activeSlot_ < 0) enableSequence_ = Overlays().Add(*this, activeSlot_);
}

void ScreenOverlay::OnDisable() { Overlays().Remove(activeSlot_); }

}  // namespace engine
