#pragma once
// Turns a run of text in one font and one direction into positioned glyphs with HarfBuzz:
// kerning, ligatures, Arabic joining, marks placed on their letters. In the browser HarfBuzz comes
// in a module of its own after the first frame, when a text first needs it; until then each
// character is one glyph, with the font's advances and kerning pairs.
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
    // Changes when the shaping changes (in the browser, once HarfBuzz has arrived): a text laid
    // out before is laid out again.
    static unsigned Version();
    // False while the shaping a text asked for is on its way (the browser's text module being
    // fetched): a text laid out now would change when it arrives.
    static bool Settled();
    // Asks now for what shaping `text` will need (in the browser, the text module when the text
    // needs more than one glyph a character), so that it comes with the text's fonts, not after.
    static void Prepare(std::string_view text);
};

}  // namespace engine
