// sfxgen: writes the game's sounds as 16-bit mono WAV files.
//   sfxgen assets/audio
#include "tools/sfxgen/Sounds.h"

#include "engine/audio/WavFile.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// The floor keeps silence away from the logarithm of zero; a level of 0 reads as -180 dB.
double Decibels(double level) { return 20 * std::log10(std::max(level, 1e-9)); }

// Needs at least one sample, since the sum is divided by the count. Summing in double limits
// rounding error over long tracks.
double Rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float s : samples) sum += double{s} * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sfxgen OUTPUT_FOLDER\n  writes the game's sounds (impact.wav, music.wav, ...) into the folder\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // With an error code this call reports failure without throwing. The code is not read: a
    // folder that could not be made shows up when the first file fails to write.
    std::filesystem::create_directories(folder, error);
    for (const sfxgen::SoundRecipe& recipe : sfxgen::GameSounds()) {
        const sfxgen::Track track = recipe.make();
        const auto bytes = engine::EncodeWav(track.ToClip(recipe.file));
        const auto file = folder / recipe.file;
        std::ofstream out(file, std::ios::binary);
        // A failed open also makes the write fail, so one test catches both. The run stops here,
        // leaving earlier files in place.
        if (!out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
            std::fprintf(stderr, "sfxgen: %s: cannot be written\n", file.c_str());
            return 1;
        }
        std::printf("%-12s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS  %7zu bytes\n", recipe.file,
                    static_cast<double>(track.Size()) / sfxgen::Track::kRate, Decibels(track.Peak()),
                    Decibels(Rms(track.Samples())), bytes.size());
    }
    return 0;
}
