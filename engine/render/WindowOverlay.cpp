/*
 * Each overlay adds itself to one shared list when constructed and erases itself when destroyed.
 */
#include "engine/render/WindowOverlay.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<WindowOverlay*>& WindowOverlays() {
    // Made on first use, so overlays constructed during static initialisation find it ready.
    static std::vector<WindowOverlay*> overlays;
    return overlays;
}
}  // namespace

WindowOverlay::WindowOverlay() { WindowOverlays().push_back(this); }
WindowOverlay::~WindowOverlay() { std::erase(WindowOverlays(), this); }
const std::vector<WindowOverlay*>& WindowOverlay::All() { return WindowOverlays(); }

}  // namespace engine
