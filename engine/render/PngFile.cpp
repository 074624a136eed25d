#include "engine/render/PngFile.h"

#include "engine/core/Log.h"

#include <stb_image_write.h>

#include <cassert>
#include <fstream>
#include <system_error>

namespace engine {

bool PngFile::WriteBottomUp(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba) {
    assert(rgba.size() == static_cast<size_t>(width) * height * 4 && "one RGBA8 value per pixel");
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        Log::Error("[Render] cannot write the picture {}: cannot create its folder ({})", file.string(), error.message());
        return false;
    }
    // PNG rows run top to bottom: start at the last row and step backwards.
    const int stride = width * 4;
    const uint8_t* lastRow = rgba.data() + static_cast<size_t>(height - 1) * stride;
    // Encoded in memory, then written and closed here: the library's own file writing does not
    // report a short write (a full disk).
    std::vector<char> png;
    const auto append = [](void* to, void* data, int size) {
        auto* bytes = static_cast<char*>(data);
        static_cast<std::vector<char>*>(to)->insert(static_cast<std::vector<char>*>(to)->end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, lastRow, -stride)) {
        Log::Error("[Render] cannot encode the picture {}", file.string());
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    out.close();
    if (!out) {
        Log::Error("[Render] cannot write the picture {} (is the disk full?)", file.string());
        return false;
    }
    return true;
}

}  // namespace engine
