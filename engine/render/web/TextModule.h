#pragma once
// The game's side of the browser's text module (gatefall-text.js beside the page: HarfBuzz and
// FriBidi), which is not part of the first download. Each call answers from the module once it is
// in; until then it answers nothing, and the first call that needs it starts fetching it.
#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

class Font;

class TextModule {
public:
    TextModule() = delete;

    // Starts fetching the module, once; it arrives between frames.
    static void Request();
    // Whether it has arrived.
    static bool Ready();
    // Whether it has been asked for and has neither arrived nor failed to.
    static bool Awaited();
    // The glyphs of text[start, end) in the font, as HarfBuzz shows them left to right: five
    // integers each (glyph index, cluster byte, advance, x and y offset in design units). False,
    // with `out` untouched, while the module is not in.
    static bool Shape(const Font& font, std::string_view text, size_t start, size_t end, bool rightToLeft, std::vector<int>& out);
    // The pieces of a line as the bidi algorithm shows them left to right: three integers each
    // (start and end byte, 1 when right to left). False while the module is not in.
    static bool VisualRuns(std::string_view line, bool rightToLeft, std::vector<int>& out);
    // Whether a paragraph reads right to left by the bidi algorithm: 1 or 0, or -1 while the module is not in.
    static int IsRightToLeft(std::string_view paragraph);
};

}  // namespace engine
