/*
 * Passes on late files' news once per Input phase, ignoring other phases.
 */
#include "engine/platform/LateFileDelivery.h"

#include "engine/platform/LateFiles.h"

namespace engine {

void LateFileDelivery::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) LateFiles::DeliverNews();
}

}  // namespace engine
