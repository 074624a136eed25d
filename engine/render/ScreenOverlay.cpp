#include "engine/render/ScreenOverlay.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<ScreenOverlay*>& Overlays() {
    static std::vector<ScreenOverlay*> overlays;
    return overlays;
}
}  // namespace

ScreenOverlay::ScreenOverlay() { Overlays().push_back(this); }
ScreenOverlay::~ScreenOverlay() { std::erase(Overlays(), this); }
const std::vector<ScreenOverlay*>& ScreenOverlay::All() { return Overlays(); }

}  // namespace engine
