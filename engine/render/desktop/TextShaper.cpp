#include "engine/render/TextShaper.h"

#include "engine/render/Font.h"
#include "engine/render/shaping/HarfBuzzFont.h"

#include <memory>

namespace engine {
namespace {

// HarfBuzz's view of a font, made once and kept with it (the font keeps its bytes as long as it lives).
HarfBuzzFont& Of(Font& font) {
    std::shared_ptr<void>& slot = font.ShaperData();
    if (!slot) slot = std::make_shared<HarfBuzzFont>(font.Data().data(), font.Data().size());
    return *static_cast<HarfBuzzFont*>(slot.get());
}

}  // namespace

void TextShaper::Shape(Font& font, std::string_view text, size_t start, size_t end, bool rightToLeft, std::vector<Glyph>& out) {
    static std::vector<HarfBuzzFont::Glyph> shaped;
    shaped.clear();
    Of(font).Shape(text, start, end, rightToLeft, shaped);
    const float em = font.EmPerUnit();
    out.reserve(out.size() + shaped.size());
    for (const HarfBuzzFont::Glyph& g : shaped)
        out.push_back({g.index, g.cluster, static_cast<float>(g.advance) * em, static_cast<float>(g.x) * em, static_cast<float>(g.y) * em});
}

unsigned TextShaper::Version() { return 0; }

bool TextShaper::Settled() { return true; }

void TextShaper::Prepare(std::string_view) {}

}  // namespace engine
