#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioDevice.h"
#include "engine/platform/UserGesture.h"

namespace engine {

void AudioSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    const Runtime* runtime = Runtime::Current();
    // Without a device there is nothing to hold, and opening one here would be a side effect.
    AudioDevice* device = AudioDevice::Existing();
    if (!device || !runtime) return;
    device->SetSuspended(runtime->ApplicationPaused());
    if (device->OutputHeld() && UserGestureSeen()) device->ReleaseOutput();
}

}  // namespace engine
