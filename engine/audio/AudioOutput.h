#pragma once
// Where the device's voices are heard: a fixed set of channels on a sound card. The device keeps
// the playing state itself; an output only makes it audible.
#include "engine/audio/AudioClip.h"

#include <memory>

namespace engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual int ChannelCount() const = 0;
    // Starts `clip` from its beginning on `channel`, cutting whatever the channel played.
    virtual void Start(int channel, const std::shared_ptr<const AudioClip>& clip, float gain, float pitch, bool loop) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetPaused(int channel, bool paused) = 0;
    virtual void SetGain(int channel, float gain) = 0;
    virtual void SetPitch(int channel, float pitch) = 0;
    virtual void SetLoop(int channel, bool loop) = 0;
};

}  // namespace engine
