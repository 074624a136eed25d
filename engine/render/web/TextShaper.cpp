#include "engine/render/TextShaper.h"

#include "engine/render/Font.h"
#include "engine/render/Utf8.h"
#include "engine/render/web/TextModule.h"

#include <algorithm>

namespace engine {
namespace {

// Characters one glyph each cannot show right: combining marks, and the scripts that join their
// letters or read right to left (Hebrew, Arabic, Syriac, Thaana, N'Ko, the Indic scripts, Thai).
bool NeedsShaping(uint32_t c) {
    return (c >= 0x0300 && c < 0x0370) || (c >= 0x0590 && c < 0x0F00) || (c >= 0x1AB0 && c < 0x1B00) || (c >= 0x1DC0 && c < 0x1E00) ||
           (c >= 0x20D0 && c < 0x2100) || (c >= 0xFB1D && c < 0xFE00) || (c >= 0xFE20 && c < 0xFE30) || (c >= 0xFE70 && c < 0xFF00) ||
           (c >= 0x10800 && c < 0x11000) || (c >= 0x1E800 && c < 0x1F000);
}

bool RunNeedsShaping(std::string_view text, size_t start, size_t end) {
    for (size_t at = start; at < end;)
        if (NeedsShaping(Utf8::Next(text, at))) return true;
    return false;
}

// One glyph a character, its advance and the kerning pair before it: until the text module is in.
void ShapeByCharacter(Font& font, std::string_view text, size_t start, size_t end, bool rightToLeft, std::vector<TextShaper::Glyph>& out) {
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

}  // namespace

// HarfBuzz from the text module once it is in (for every text then, as on the desktop); before,
// one glyph a character, and a text that needs more asks for the module.
void TextShaper::Shape(Font& font, std::string_view text, size_t start, size_t end, bool rightToLeft, std::vector<Glyph>& out) {
    if (start >= end) return;
    static std::vector<int> shaped;
    if (TextModule::Shape(font, text, start, end, rightToLeft, shaped)) {
        const float em = font.EmPerUnit();
        for (size_t i = 0; i + 4 < shaped.size(); i += 5)
            out.push_back({shaped[i], static_cast<size_t>(shaped[i + 1]), static_cast<float>(shaped[i + 2]) * em,
                           static_cast<float>(shaped[i + 3]) * em, static_cast<float>(shaped[i + 4]) * em});
        return;
    }
    if (RunNeedsShaping(text, start, end)) TextModule::Request();
    ShapeByCharacter(font, text, start, end, rightToLeft, out);
}

unsigned TextShaper::Version() { return TextModule::Ready() ? 1 : 0; }

bool TextShaper::Settled() { return !TextModule::Awaited(); }

void TextShaper::Prepare(std::string_view text) {
    if (!TextModule::Ready() && RunNeedsShaping(text, 0, text.size())) TextModule::Request();
}

}  // namespace engine
