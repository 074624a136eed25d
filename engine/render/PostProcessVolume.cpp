/*
 * Keeps the enabled volumes in one shared list, joined and left through activeSlot_, and scans it
 * for the look that covers most.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/core/ActiveList.h"

#include <algorithm>

namespace engine {
namespace {
ActiveList<PostProcessVolume>& Volumes() {
    static ActiveList<PostProcessVolume> list;
    return list;
}
}  // namespace

PostProcessVolume::Look PostProcessVolume::Strongest() {
    Look look;
    for (const PostProcessVolume* volume : Volumes().Members()) {
        const float cover = std::clamp(volume->weight, 0.0f, 1.0f) * std::clamp(volume->color.a, 0.0f, 1.0f);
        // Equal covers keep the earlier volume, and 0 never wins. Weight 0.5 with alpha 0.8 covers
        // 0.4.
        if (cover > look.cover) look = {glm::vec3(volume->color), cover};
    }
    return look;
}

void PostProcessVolume::OnEnable() { Volumes().Add(*this, activeSlot_); }
void PostProcessVolume::OnDisable() { Volumes().Remove(activeSlot_); }

}  // namespace engine
