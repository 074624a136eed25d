#pragma once
// A sound loaded into memory: 16-bit samples, mono or stereo, interleaved. A clip whose file comes
// later (LateFiles) exists from the start without samples, so that the scene holds it, and gets
// them when the file arrives (Arrive): a source that plays it waits for them.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, int32_t sampleRate, int32_t channels, std::vector<int16_t> samples);

    // Loads a WAV (8- or 16-bit PCM) or Ogg Vorbis file, told apart by its first bytes.
    // Throws ContentError naming the file for a missing, unreadable or malformed file.
    // `name` is what the clip is called afterwards (an asset path); the file path by default.
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file, std::string name = {});

    // A clip without samples yet, for a file that is on its way.
    static std::shared_ptr<AudioClip> Coming(std::string name);
    // Takes the samples of the clip decoded from the arrived file (its name stays this one's).
    void Arrive(const AudioClip& decoded);
    // False for a clip that is Coming and has not arrived.
    bool HasArrived() const { return sampleRate_ > 0; }

    // An asset path, a file path, or the name it was made with.
    const std::string& Name() const { return name_; }
    int32_t SampleRate() const { return sampleRate_; }
    int32_t Channels() const { return channels_; }
    int64_t FrameCount() const { return static_cast<int64_t>(samples_.size()) / channels_; }
    // Duration in seconds when played at pitch 1 (0 before the clip has arrived).
    double Length() const { return HasArrived() ? static_cast<double>(FrameCount()) / sampleRate_ : 0.0; }
    std::span<const int16_t> Samples() const { return samples_; }

private:
    explicit AudioClip(std::string name) : name_(std::move(name)), sampleRate_(0), channels_(1) {}

    std::string name_;
    int32_t sampleRate_;
    int32_t channels_;
    std::vector<int16_t> samples_;
};

}  // namespace engine
