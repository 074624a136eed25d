#pragma once
// `--print-layout TEXT`: how the game lays a text out on one line in the Body face, as a JSON line
// on standard output, so that two builds (the desktop's and the browser's) can be compared glyph
// by glyph: each line's direction, and each glyph's place, advance and size in canvas units at
// size 100, rounded to hundredths.
#include <string>

namespace gatefall {

class LayoutPrinter {
public:
    LayoutPrinter() = delete;
    // Prints the line once the text's shaping is settled (in the browser, once the text module
    // it asked for is in) and returns true; false, printing nothing, until then.
    static bool PrintWhenSettled(const std::string& text);
};

}  // namespace gatefall
