/*
 * Keeps a list of the overlays that currently exist, which constructors append to and destructors
 * remove from.
 */
#include "engine/render/WindowOverlay.h"

#include <algorithm>

namespace engine {
namespace {
// Built on first use, so overlays that are static objects can register too.
std::vector<WindowOverlay*>& Overlays() {
    static std::vector<WindowOverlay*> overlays;
    return overlays;
}
}  // namespace

WindowOverlay::WindowOverlay() { Overlays().push_back(this); }
WindowOverlay::~WindowOverlay() { std::erase(Overlays(), this); }
const std::vector<WindowOverlay*>& WindowOverlay::All() { return Overlays(); }

}  // namespace engine
