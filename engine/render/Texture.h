#pragma once
// A picture loaded from a PNG (or JPEG) file for sprites: plain RGBA data until the render
// system first draws with it; the GPU copy lives as long as the object.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class Texture {
public:
    // Null (after one error line naming the file) when the file cannot be read as a picture.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
    Texture(int width, int height, std::vector<uint8_t> rgbaTopRowFirst);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // RGBA rows, top row first.
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    // Creates the GPU texture on first use and returns it; needs a current GL context.
    uint32_t EnsureUploaded();

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    uint32_t handle_ = 0;
};

}  // namespace engine
