#include "engine/render/TextShaper.h"

#include "engine/render/Font.h"
#include "engine/render/Utf8.h"

#include <algorithm>

namespace engine {

// One glyph a character, its advance and the kerning pair before it.
void TextShaper::Shape(Font& font, std::string_view text, size_t start, size_t end, bool rightToLeft, std::vector<Glyph>& out) {
    const size_t first = out.size();
    uint32_t previous = 0;
    for (size_t at = start; at < end;) {
        const size_t cluster = at;
        const uint32_t c = Utf8::Next(text, at);
        if (previous && !out.empty()) out.back().advance += font.Kerning(previous, c);
        const int index = font.GlyphIndex(c);
        out.push_back({index, cluster, font.GlyphAt(index).advance, 0, 0});
        previous = c;
    }
    if (rightToLeft) std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

}  // namespace engine
