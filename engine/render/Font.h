#pragma once
// A TrueType font rasterised into a signed-distance atlas, so that text stays crisp at any size
// and scale. Glyphs are added to the atlas the first time they are asked for, so any language the
// font covers works without a fixed character list; characters it lacks come from its fallback
// fonts. All fonts share one atlas (GlyphAtlas::Shared). Pure CPU: the render system uploads it.
#include "engine/render/GlyphAtlas.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Font {
public:
    struct Glyph {
        glm::vec2 uvMin{0.0f}, uvMax{0.0f};  // in the atlas, v down from the first row
        glm::vec2 offset{0.0f};               // top-left of the quad from the pen, in em units, y up
        glm::vec2 size{0.0f};                 // quad size in em units
        float advance = 0;                    // pen advance in em units
    };

    static constexpr int kAtlasSize = GlyphAtlas::kSize;

    // Null (after one error line naming the file) when the file cannot be read or is no font.
    static std::unique_ptr<Font> Load(const std::filesystem::path& file);
    // The game's font: assets/fonts/DejaVuSans-Bold.ttf if the game ships one, else the system's
    // DejaVu Sans Bold (fonts-dejavu-core). Null, after one error line, when neither exists.
    static Font* Default();

    ~Font();

    // Metrics of one line, in em units (1 em = the font size).
    float Ascent() const { return ascent_; }
    float Descent() const { return descent_; }  // negative: below the baseline
    float CapHeight() const { return capHeight_; }

    // Rasterises the glyph on first use; a code point neither the font nor a fallback has gives
    // the font's missing-glyph box.
    const Glyph& GetGlyph(uint32_t codepoint);
    bool HasGlyph(uint32_t codepoint) const;
    // The glyph with this index in the font's own glyph table (0: the missing-glyph box), as a
    // shaper names it. Kept for the whole run, so a laid-out text can point at it.
    const Glyph& GlyphAt(int glyphIndex);
    // The font's own index of a code point's glyph (0: it has none).
    int GlyphIndex(uint32_t codepoint) const;
    // This font when it has the code point, else the first fallback that has it, else null.
    Font* FontFor(uint32_t codepoint);
    // Em units per unit of the font's design grid.
    float EmPerUnit() const;
    // The font's design em in em units. Fonts differ in how tall a line is against it (a script
    // with marks above and below needs a taller line), so a fallback's glyphs are scaled by the
    // ratio of the two fonts' design ems to match the letters of the face they stand in for.
    float DesignEm() const;
    // The font file's bytes, for a shaper.
    const std::vector<unsigned char>& Data() const;
    // Where a shaper keeps what it made of this font; it dies with the font.
    std::shared_ptr<void>& ShaperData() { return shaperData_; }
    // Rasterises the glyphs among `codepoints` that are new (this font's and its fallbacks'),
    // several at once on worker threads: a screen's first frame then does not wait for them one
    // by one. The atlas fills in a fixed order, so runs repeat exactly.
    void Prepare(const std::vector<uint32_t>& codepoints);
    // Whether Prepare has threads to share the work (a browser build has none): with one thread,
    // making glyphs ahead saves nothing over making them when first drawn.
    static bool PreparesInParallel();
    // Asked, in this order, for the characters this font lacks. A chain may change while the game
    // runs (a script's font that came later): the characters it draws are looked up again, and
    // what laid text out with the font knows by ChainVersion.
    void SetFallbacks(std::vector<Font*> fallbacks);
    uint64_t ChainVersion() const { return chainVersion_; }
    float Kerning(uint32_t left, uint32_t right) const;
    // Width of a line of UTF-8 text, in em units.
    float MeasureWidth(std::string_view text);

    // One byte a texel: the distance to the outline, 128 on it, higher inside.
    const uint8_t* AtlasPixels() const { return atlas_->Pixels(); }
    // Grows each time a glyph is added (by any font of the atlas), so the GPU copy knows when to refresh.
    uint64_t AtlasVersion() const { return atlas_->Version(); }
    // Rows of the atlas, from the first, that hold glyphs; the rest is still empty (zero).
    int AtlasRowsInUse() const { return atlas_->RowsInUse(); }
    // Texels from the outline at which the stored distance runs out (0 outside, 255 inside): the
    // padding round each glyph, so that a scaled-down glyph still has its whole edge.
    static constexpr float kDistanceRange = 6.0f;

private:
    Font() = default;
    // The distance field of one glyph, made without touching this font's caches.
    struct Field;
    Field Bake(int glyphIndex) const;
    // Puts a baked glyph into the atlas and gives its metrics.
    Glyph Place(int glyphIndex, Field& field);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    float ascent_ = 0, descent_ = 0, capHeight_ = 0;
    std::unordered_map<int, Glyph> byIndex_;
    // Code point to its glyph in this font or the fallback that has it.
    std::unordered_map<uint32_t, const Glyph*> glyphs_;
    std::shared_ptr<void> shaperData_;
    GlyphAtlas* atlas_ = &GlyphAtlas::Shared();
    std::vector<Font*> fallbacks_;
    uint64_t chainVersion_ = 0;
};

}  // namespace engine
