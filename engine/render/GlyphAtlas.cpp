/*
 * Packs glyph bitmaps into one square image, left to right in rows called shelves, each as tall as
 * its tallest glyph. Places are never freed, so coordinates once handed out stay valid.
 */
#include "engine/render/GlyphAtlas.h"

#include "engine/core/Log.h"

namespace engine {

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

// Zeroed in one go (a vector is filled byte by byte: a noticeable part of a browser's start).
GlyphAtlas::GlyphAtlas() : pixels_(new uint8_t[static_cast<size_t>(kSize) * kSize]()) {}

std::optional<GlyphAtlas::Placement> GlyphAtlas::Insert(int width, int height, const uint8_t* pixels) {
    // The extra texel keeps a blank gap between neighbours, so that linear filtering does not mix
    // them. A glyph 30 wide placed at x = 1 leaves the next one starting at 32.
    if (shelfX_ + width + 1 > kSize) {
        shelfX_ = 1;
        shelfY_ += shelfHeight_ + 1;
        shelfHeight_ = 0;
    }
    // The width test catches a glyph too wide even for an empty shelf, which moving to a new one
    // cannot help.
    if (shelfY_ + height + 1 > kSize || width + 2 > kSize) {
        if (!reportedFull_) Log::Error("[Font] the glyph atlas is full; further characters are not drawn");
        reportedFull_ = true;
        return std::nullopt;
    }
    for (int row = 0; row < height; ++row)
        std::copy_n(pixels + static_cast<size_t>(row) * width, width,
                    pixels_.get() + static_cast<std::ptrdiff_t>((shelfY_ + row) * kSize + shelfX_));
    const float size = static_cast<float>(kSize);
    Placement placement{{static_cast<float>(shelfX_) / size, static_cast<float>(shelfY_) / size},
                        {static_cast<float>(shelfX_ + width) / size, static_cast<float>(shelfY_ + height) / size}};
    shelfX_ += width + 1;
    shelfHeight_ = std::max(shelfHeight_, height);
    // Raised only when pixels changed, which tells the renderer to upload again.
    ++version_;
    return placement;
}

}  // namespace engine
