#pragma once
// A picture a camera draws into instead of the screen (previews, captures). It is plain data until
// the render system first draws into it; the GPU storage lives as long as the object.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class RenderTexture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }

    // GPU objects, made by the render system on first use (0 until then).
    uint32_t Framebuffer() const { return framebuffer_; }
    uint32_t ColorTexture() const { return texture_; }
    // Creates the GPU objects if missing; needs a current GL context.
    void EnsureCreated();
    // RGBA8 rows, bottom row first; needs a current GL context.
    std::vector<uint8_t> ReadPixels() const;

private:
    int width_;
    int height_;
    uint32_t framebuffer_ = 0;
    uint32_t texture_ = 0;
};

}  // namespace engine
