/*
 * Keeps the list of living overlays: constructors append and destructors erase, so it stays in
 * creation order and holds no destroyed object.
 */
#include "engine/render/PlatformOverlay.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<PlatformOverlay*>& Overlays() {
    static std::vector<PlatformOverlay*> overlays;
    return overlays;
}
}  // namespace

PlatformOverlay::PlatformOverlay() { Overlays().push_back(this); }
PlatformOverlay::~PlatformOverlay() { std::erase(Overlays(), this); }
const std::vector<PlatformOverlay*>& PlatformOverlay::All() { return Overlays(); }

}  // namespace engine
