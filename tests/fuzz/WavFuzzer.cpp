// WAV files: a file either decodes into a clip of whole frames, or is refused with an error naming it.
#include "engine/audio/WavFile.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/ClipCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = "fuzz/sound.wav";
    try {
        fuzz::ExpectPlayable(engine::DecodeWav(file, {reinterpret_cast<const std::byte*>(data), size}));
    } catch (const engine::ContentError& error) {
        fuzz::ExpectNamesInput(error, file);
    }
    return 0;
}
