#pragma once
// Helpers of the audio tests: clips of a known length, the frame clock, and a sound card that
// records what it was told (there is none on a build machine).
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Time.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace audio_test {

constexpr int32_t kRate = 22050;
// Frames of 1/64 s keep every clock sum exact, so ends can be tested to the frame.
constexpr float kFrame = 1.0f / 64.0f;

// A quiet sine of `seconds` (a whole number of frames at kRate).
inline std::shared_ptr<const engine::AudioClip> Tone(double seconds, std::string name = "tone", int32_t channels = 1) {
    const auto frames = static_cast<size_t>(std::lround(seconds * kRate));
    std::vector<int16_t> samples(frames * channels);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * static_cast<double>(i / channels) / kRate));
    return std::make_shared<const engine::AudioClip>(std::move(name), kRate, channels, std::move(samples));
}

// Runs the frame clock on by `seconds` (a multiple of kFrame).
inline void Advance(double seconds) {
    for (long i = std::lround(seconds / kFrame); i > 0; --i) {
        engine::Time::BeginFrame(kFrame);
        engine::Time::EndFrame();
    }
}

class RecordingOutput final : public engine::AudioOutput {
public:
    struct Channel {
        std::shared_ptr<const engine::AudioClip> clip;  // what the channel was last started with
        float gain = 0;
        float pitch = 0;
        bool loop = false;
        bool paused = false;
        bool sounding = false;  // started and not stopped (the card ends a sound on its own)
    };

    explicit RecordingOutput(int channels) : channels(channels) {}

    int ChannelCount() const override { return static_cast<int>(channels.size()); }
    void Start(int c, const std::shared_ptr<const engine::AudioClip>& clip, float gain, float pitch, bool loop) override {
        channels.at(c) = Channel{clip, gain, pitch, loop, false, true};
    }
    void Stop(int c) override { channels.at(c).sounding = false; }
    void SetPaused(int c, bool paused) override { channels.at(c).paused = paused; }
    void SetGain(int c, float gain) override { channels.at(c).gain = gain; }
    void SetPitch(int c, float pitch) override { channels.at(c).pitch = pitch; }
    void SetLoop(int c, bool loop) override { channels.at(c).loop = loop; }

    // The channel last started with `clip`.
    const Channel& Of(const std::shared_ptr<const engine::AudioClip>& clip) const {
        for (const Channel& c : channels)
            if (c.clip == clip) return c;
        throw std::logic_error("clip " + clip->Name() + " was never started");
    }

    std::vector<Channel> channels;
};

}  // namespace audio_test
