#pragma once
// Writes pictures as PNG files (screenshots, captures of render textures).
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

class PngFile {
public:
    // `rgba` holds `height` rows of `width` RGBA8 pixels, the bottom row first (as GL reads them).
    // Creates missing folders. False, after one error line naming the file, when it cannot be written.
    static bool WriteBottomUp(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba);
};

}  // namespace engine
