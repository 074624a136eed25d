/*
 * Decodes a picture into memory and delays the GPU copy until a handle is asked for. Loading and
 * construction make no GL calls; the upload does, as does destroying an uploaded texture.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"

#include <GLES3/gl3.h>
#include <stb_image.h>

namespace engine {

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file's own channel count, matching the size computed
    // below.
    unsigned char* data = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    if (!data) {
        Log::Error("[Render] cannot read the picture {}: {}", file.string(), stbi_failure_reason());
        return nullptr;
    }
    std::vector<uint8_t> pixels(data, data + static_cast<size_t>(width) * height * 4);
    stbi_image_free(data);
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

Texture::Texture(int width, int height, std::vector<uint8_t> rgbaTopRowFirst)
    : width_(width), height_(height), pixels_(std::move(rgbaTopRowFirst)) {}

Texture::~Texture() {
    if (handle_) glDeleteTextures(1, &handle_);
}

uint32_t Texture::EnsureUploaded() {
    if (handle_) return handle_;
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    // GL's default minifying filter expects mipmaps; with only level 0 supplied the texture would
    // be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL reads width * height * 4 bytes here, so the pixel vector must hold at least that many.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    return handle_;
}

}  // namespace engine
