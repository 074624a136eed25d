#pragma once
// One texture's worth of glyph distance fields, shared by every font, so that text in any face
// (and the world's labels) goes out in the same draw call. Glyphs are packed in shelves, row by
// row from the top; the GPU copy refreshes only the rows in use.
#include <glm/vec2.hpp>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

class GlyphAtlas {
public:
    static constexpr int kSize = 2048;

    // The atlas every font loads into.
    static GlyphAtlas& Shared();

    GlyphAtlas();

    struct Placement {
        glm::vec2 uvMin, uvMax;  // v down from the first row
    };
    // Copies a w x h one-byte image in; nothing (after one error line for the whole run) when full.
    std::optional<Placement> Insert(int width, int height, const uint8_t* pixels);

    // kSize x kSize bytes, row by row.
    const uint8_t* Pixels() const { return pixels_.get(); }
    uint64_t Version() const { return version_; }
    int RowsInUse() const { return std::min(shelfY_ + shelfHeight_ + 1, kSize); }

private:
    std::unique_ptr<uint8_t[]> pixels_;
    uint64_t version_ = 0;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    bool reportedFull_ = false;
};

}  // namespace engine
