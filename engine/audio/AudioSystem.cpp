#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioDevice.h"

namespace engine {

void AudioSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    const Runtime* runtime = Runtime::Current();
    // Without a device there is nothing to hold, and opening one here would be a side effect.
    if (AudioDevice* device = AudioDevice::Existing(); device && runtime) device->SetSuspended(runtime->ApplicationPaused());
}

}  // namespace engine
