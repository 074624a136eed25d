#pragma once
// The sound card through OpenAL Soft: one AL source a channel, one AL buffer a clip.
#include "engine/audio/AudioOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <string>
#include <vector>

namespace engine {

class OpenALOutput final : public AudioOutput {
public:
    // Opens the default device with up to `channels` sources; nullptr with `whyNot` set when there is none.
    static std::unique_ptr<OpenALOutput> Open(int channels, std::string& whyNot);
    ~OpenALOutput() override;

    const std::string& DeviceName() const { return deviceName_; }

    int ChannelCount() const override { return static_cast<int>(sources_.size()); }
    void Start(int channel, const std::shared_ptr<const AudioClip>& clip, float gain, float pitch, bool loop) override;
    void Stop(int channel) override;
    void SetPaused(int channel, bool paused) override;
    void SetGain(int channel, float gain) override;
    void SetPitch(int channel, float pitch) override;
    void SetLoop(int channel, bool loop) override;

private:
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint id = 0;
    };

    OpenALOutput(ALCdevice* device, ALCcontext* context, std::vector<ALuint> sources);
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip);
    void ReleaseUnusedBuffers();
    // Logs the first AL error after `what`; later ones would only repeat it.
    void CheckError(const char* what);

    ALCdevice* device_;
    ALCcontext* context_;
    std::string deviceName_;
    std::vector<ALuint> sources_;
    // What each channel was last given: kept so its buffer stays valid while the sound tails off.
    std::vector<std::shared_ptr<const AudioClip>> channelClips_;
    std::map<const AudioClip*, Buffer> buffers_;
    bool errorLogged_ = false;
};

}  // namespace engine
