/*
 * Turns a sound file into a clip of interleaved 16-bit samples, reading the whole file into memory
 * and choosing the decoder by its first four bytes, whatever its extension. A clip can also start
 * empty under its final name and take over a decoded clip's samples later. The sample rate doubles
 * as the marker between the two states: 0 means still empty.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/VorbisFile.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Errors.h"

#include <cassert>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

std::vector<std::byte> ReadWholeFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw ContentError(file.string(), "", "no such sound file");
    std::ifstream in(file, std::ios::binary);
    std::vector<std::byte> bytes(std::filesystem::file_size(file, error));
    if (!in || error || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        throw ContentError(file.string(), "", "the sound file cannot be read");
    return bytes;
}

// The array type takes a four-letter literal plus its terminating zero, and only the four letters
// are compared. A file shorter than that matches nothing and ends in the "neither" error.
bool StartsWith(std::span<const std::byte> bytes, const char (&magic)[5]) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), magic, 4) == 0;
}

}  // namespace

AudioClip::AudioClip(std::string name, int32_t sampleRate, int32_t channels, std::vector<int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {
    assert(sampleRate_ > 0 && "a clip needs a positive sample rate");
    assert((channels_ == 1 || channels_ == 2) && "a clip is mono or stereo");
    assert(samples_.size() % channels_ == 0 && "a clip holds whole frames");
}

std::shared_ptr<AudioClip> AudioClip::Coming(std::string name) {
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name)));
}

// Fills the existing object instead of replacing it, so everything that already holds the pointer
// gets the samples.
void AudioClip::Arrive(const AudioClip& decoded) {
    assert(!HasArrived() && "a clip arrives once");
    sampleRate_ = decoded.sampleRate_;
    channels_ = decoded.channels_;
    samples_ = decoded.samples_;
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& file, std::string name) {
    const std::vector<std::byte> bytes = ReadWholeFile(file);
    const std::string where = file.string();
    std::shared_ptr<AudioClip> clip;
    if (StartsWith(bytes, "RIFF"))
        clip = std::make_shared<AudioClip>(DecodeWav(where, bytes));
    else if (StartsWith(bytes, "OggS"))
        clip = std::make_shared<AudioClip>(DecodeVorbis(where, bytes));
    else
        throw ContentError(where, "header", "neither a WAV nor an Ogg Vorbis file");
    // The decoders got the file path for their error messages; an asset path replaces it only once
    // decoding has succeeded.
    if (!name.empty()) clip->name_ = std::move(name);
    return clip;
}

}  // namespace engine
