#pragma once
// Ogg Vorbis files, decoded whole into 16-bit samples.
#include "engine/audio/AudioClip.h"

#include <cstddef>
#include <span>
#include <string>

namespace engine {

// Decodes the bytes of an Ogg Vorbis file; `file` names it in the ContentError thrown for bad content.
AudioClip DecodeVorbis(const std::string& file, std::span<const std::byte> bytes);

}  // namespace engine
