#pragma once
// The process's sound device: a small pool of voices, each playing one clip. The device keeps
// every voice's playing state on the frame clock (engine/core/Time, unscaled), and the sound card,
// when there is one, makes it audible. Without a sound card the same state is kept silently, so
// "is playing" answers the same and the game runs the same with or without sound.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

enum class AudioMode {
    Auto,    // the default sound card, unless there is none or the environment asks for none
    Silent,  // no sound card: voices are tracked but not heard (tests, headless runs)
};

// One started sound. The serial tells a reused channel's new sound from the one it replaced.
struct VoiceId {
    int32_t channel = -1;
    uint64_t serial = 0;
    explicit operator bool() const { return serial != 0; }
};

struct VoiceStart {
    std::shared_ptr<const AudioClip> clip;
    float gain = 1;   // 0..1
    float pitch = 1;  // playback speed, > 0
    bool loop = false;
    // A one-shot may be cut to make room for a newer sound when every voice is busy.
    bool oneShot = false;
};

class AudioDevice {
public:
    static constexpr int kMaxVoices = 32;

    // The device in use; the first call opens one in Auto mode.
    static AudioDevice& Current();
    // The device in use, or nullptr before one is opened: for clean-up that must not open one.
    static AudioDevice* Existing();
    // Replaces the device in use (its sounds stop). Auto logs one line when it falls back to silence.
    static AudioDevice& Open(AudioMode mode);
    // Replaces the device in use with one that plays on `output` (nullptr: silent).
    static AudioDevice& Open(std::unique_ptr<AudioOutput> output);
    static void Close();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    bool IsSilent() const { return output_ == nullptr; }
    int VoiceCount() const { return static_cast<int>(voices_.size()); }
    // Voices started and not yet ended or stopped, paused ones included.
    int ActiveVoiceCount();

    // An empty id when there is nothing to play or every voice is held by a sound that is not a one-shot.
    VoiceId Play(const VoiceStart& start);
    void Stop(VoiceId id);
    void SetPaused(VoiceId id, bool paused);
    void SetGain(VoiceId id, float gain);
    void SetPitch(VoiceId id, float pitch);
    // A voice that stops looping plays on to the end of the current pass.
    void SetLoop(VoiceId id, bool loop);

    // The app went to the background (or came back): every sound holds where it is, on the sound
    // card too, and goes on from there. A voice paused on its own stays paused after the resume.
    void SetSuspended(bool suspended);
    bool IsSuspended() const { return suspended_; }

    // A browser lets sound out only after the page's first gesture. Until then the output is held:
    // voices are kept on the clock as without a sound card, and none is started on the card. On
    // release the looping sounds still playing (the music) start on the card from their
    // beginning, and the one-shots that were due meanwhile stay unheard instead of sounding all
    // at once, late.
    void HoldOutput() { outputHeld_ = output_ != nullptr; }
    void ReleaseOutput();
    bool OutputHeld() const { return outputHeld_; }

    // A clip that had not arrived when its voice was started has (AudioClip::Arrive): the voices
    // that wait for it start from its beginning, as a held output's loops do on release. A
    // one-shot of a clip that has not arrived is dropped when asked for, never played late.
    void ClipArrived(const AudioClip& clip);

    // Started and not yet ended or stopped; a paused voice is still active.
    bool IsActive(VoiceId id);
    // Active and not paused.
    bool IsPlaying(VoiceId id);

private:
    struct Voice {
        uint64_t serial = 0;  // 0: free
        std::shared_ptr<const AudioClip> clip;
        double position = 0;  // seconds into the clip
        float pitch = 1;
        float gain = 1;
        bool loop = false;
        bool paused = false;
        bool oneShot = false;
        bool waiting = false;  // for its clip to arrive: not on the clock, not on the sound card
    };

    explicit AudioDevice(std::unique_ptr<AudioOutput> output);
    static std::unique_ptr<AudioDevice>& Slot();
    static std::unique_ptr<AudioOutput> OpenOutput();

    // Moves every voice on to the frame clock; voices that reached their end become free.
    void CatchUp();
    Voice* Find(VoiceId id);
    int TakeChannel();

    std::unique_ptr<AudioOutput> output_;
    std::vector<Voice> voices_;
    int nextChannel_ = 0;
    double clock_;
    bool suspended_ = false;
    bool outputHeld_ = false;
    bool fullWarned_ = false;
};

// The device of one run of the game: opened on entry, closed (its sounds stopped) on every way out.
class ScopedAudioDevice {
public:
    explicit ScopedAudioDevice(AudioMode mode) { AudioDevice::Open(mode); }
    ~ScopedAudioDevice() { AudioDevice::Close(); }
    ScopedAudioDevice(const ScopedAudioDevice&) = delete;
    ScopedAudioDevice& operator=(const ScopedAudioDevice&) = delete;
};

}  // namespace engine
