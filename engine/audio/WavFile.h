#pragma once
// RIFF WAVE files with PCM samples: reading 8- and 16-bit mono or stereo, writing 16-bit.
#include "engine/audio/AudioClip.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Decodes the bytes of a WAV file; `file` names it in the ContentError thrown for bad content.
AudioClip DecodeWav(const std::string& file, std::span<const std::byte> bytes);

// The clip as a 16-bit PCM WAV file.
std::vector<std::byte> EncodeWav(const AudioClip& clip);

}  // namespace engine
