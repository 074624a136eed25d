#pragma once
// A decoded clip the audio device can play: a positive rate, mono or stereo, whole frames.
#include "engine/audio/AudioClip.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fuzz {

inline void ExpectPlayable(const engine::AudioClip& clip) {
    if (clip.SampleRate() <= 0) Finding("a clip with a sample rate of " + std::to_string(clip.SampleRate()));
    if (clip.Channels() != 1 && clip.Channels() != 2) Finding("a clip of " + std::to_string(clip.Channels()) + " channels");
    if (clip.Samples().size() % clip.Channels() != 0) Finding("a clip that ends inside a frame");
}

}  // namespace fuzz
