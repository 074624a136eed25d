#pragma once
// Turns a run of text in one font and one direction into positioned glyphs: HarfBuzz on the
// desktop (kerning, ligatures, Arabic joining, marks placed on their letters), the font's own
// advances and kerning pairs in the browser build, which has no HarfBuzz yet.
#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

class Font;

class TextShaper {
public:
    TextShaper() = delete;

    struct Glyph {
        int index = 0;       // in the font's glyph table; 0 is its missing-glyph box
        size_t cluster = 0;  // byte of the text where the characters it draws start
        float advance = 0;   // em units
        float x = 0, y = 0;  // its offset from the pen, em units, y up
    };
    // Appends the glyphs of text[start, end) in the order they are shown, left to right (a
    // right-to-left run comes out reversed). The rest of `text` is context for joining.
    static void Shape(Font& font, std::string_view text, size_t start, size_t end, bool rightToLeft, std::vector<Glyph>& out);
};

}  // namespace engine
