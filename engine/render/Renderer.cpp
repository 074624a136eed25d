#include "engine/render/Renderer.h"

namespace engine {
namespace {
std::vector<Renderer*>& Active() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
uint64_t nextSequence = 0;
}  // namespace

const std::vector<Renderer*>& Renderer::ActiveRenderers() { return Active(); }

void Renderer::OnEnable() {
    if (activeSlot_ >= 0) return;
    activeSlot_ = static_cast<int32_t>(Active().size());
    enableSequence_ = ++nextSequence;
    Active().push_back(this);
}

void Renderer::OnDisable() {
    if (activeSlot_ < 0) return;
    // Swap with the last: a level's thousands of balls leave in one frame.
    auto& all = Active();
    Renderer* last = all.back();
    all[activeSlot_] = last;
    last->activeSlot_ = activeSlot_;
    all.pop_back();
    activeSlot_ = -1;
}

}  // namespace engine
