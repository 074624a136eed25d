#pragma once
// One sound emitter: a clip played with Play (restarts, may loop) and any number of one-shots
// mixed over each other, all under the source's volume and mute. Plays on AudioDevice::Current().
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

#include <memory>
#include <vector>

namespace engine {

class AudioSourceCore {
public:
    static constexpr float kMinPitch = 0.05f;
    static constexpr float kMaxPitch = 3.0f;

    AudioSourceCore() = default;
    AudioSourceCore(const AudioSourceCore&) = delete;
    AudioSourceCore& operator=(const AudioSourceCore&) = delete;
    ~AudioSourceCore();  // its sounds stop with it

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // A new clip stops the one that Play started.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    // 0..1 (clamped); applies at once to everything the source is playing.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    // Playback speed, clamped to [kMinPitch, kMaxPitch]. The clip started by Play follows it at once;
    // a one-shot keeps the pitch it started with, so later plays never bend earlier ones.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    // Silences without stopping: a muted sound runs on and is heard again from where it is.
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    // Whether the clip started by Play starts over at its end.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);

    // Starts the clip from its beginning (does nothing without a clip); earlier one-shots play on.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Holds and resumes the clip and every one-shot.
    void Pause();
    void UnPause();
    // Plays `clip` once at volumeScale (0..1) times the source's volume, mixed over what is playing.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

    // True while the clip or any one-shot is sounding (muted counts, paused does not).
    bool IsPlaying() const;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };

    float GainFor(float volumeScale) const { return mute_ ? 0.0f : volume_ * volumeScale; }
    void ApplyGain();
    void SetPausedAll(bool paused);
    // Forgets one-shots that have ended, so the list stays as long as what is audible.
    void DropEndedOneShots();

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    VoiceId main_;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
