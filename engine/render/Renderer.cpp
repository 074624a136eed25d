/*
 * Keeps enabled renderers in one shared list, built on first use.
 */
#include "engine/render/Renderer.h"

#include "engine/core/ActiveList.h"

namespace engine {
namespace {
ActiveList<Renderer>& Renderers() {
    static ActiveList<Renderer> list;
    return list;
}
}  // namespace

const std::vector<Renderer*>& Renderer::ActiveRenderers() { return Renderers().Members(); }

void Renderer::OnEnable() {
    // A slot of 0 or more means already listed, so the sequence stays.
    if (activeSlot_ < 0) enableSequence_ = Renderers().Add(*this, activeSlot_);
}

void Renderer::OnDisable() { Renderers().Remove(activeSlot_); }

}  // namespace engine
