#pragma once
// Lays UTF-8 text out in a rectangle: lines broken where the language allows (after a word's
// spaces, between ideographs, never inside a number or a letter with its marks) to fit a width,
// a word longer than the width cut between characters, explicit "\n" breaks, and the best-fit
// size search. Each paragraph reads in the direction of its first letter (Arabic right to left,
// with numbers and Latin names inside it in their own order); each run is shaped in the first
// font of the face's chain that has its characters. Each line keeps its glyphs with their pen
// positions, so drawing a laid-out text measures nothing again. Pure CPU over a Font's metrics,
// so that tests and benchmarks need no GL.
//
// Cost: a paragraph is shaped once to measure it and each line once more to place it, a line is
// cut from running sums of those widths, and best fit lays out once per halving of the size
// range, so a 50 KB text or a 100 000-letter word lays out in milliseconds and is drawn from the
// cache after.
#include "engine/render/Font.h"
#include "engine/ui/UIRect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class TextLayout {
public:
    struct PlacedGlyph {
        const Font::Glyph* glyph = nullptr;  // kept by its font for the whole run
        float x = 0, y = 0;                  // from the line's start on its baseline, canvas units, y up
        float scale = 1;                     // of a fallback font's glyph, to match the face's letters
    };
    struct Line {
        std::string text;  // in reading order, without the spaces where it broke
        float width = 0;   // canvas units at the laid-out size
        std::vector<PlacedGlyph> glyphs;  // left to right as shown
        bool rightToLeft = false;         // its paragraph reads right to left
    };
    struct Result {
        std::vector<Line> lines;
        float fontSize = 0;  // the size used (best fit may pick another than asked)
        float height = 0;    // all lines, canvas units
        bool fits = true;    // the block fits the rectangle, and no word had to be cut between its characters
        bool cutWords = false;  // a word wider than the width was cut between characters
        std::vector<uint32_t> missing;  // characters no font of the face's chain has (drawn as its box)
    };
    // What a layout depends on, so that a label lays out again only when one of these changes.
    struct Key {
        std::string text;
        const Font* font = nullptr;
        uint64_t chain = 0;  // the font's ChainVersion
        float fontSize = 0, lineSpacing = 0, width = -1, height = -1;
        bool wrap = false, bestFit = false;
        float minSize = 0, maxSize = 0;
        unsigned shaping = 0;  // TextShaper::Version() when laid out
        bool operator==(const Key&) const = default;
    };

    // Breaks `text` into lines at `fontSize`; `maxWidth` < 0 or `wrap` false keeps each paragraph on one line.
    static Result Wrap(Font& font, const std::string& text, float fontSize, float lineSpacing, float maxWidth, bool wrap);
    // The largest whole size from `minSize` to `maxSize` at which the wrapped text fits `box`
    // without cutting a word (the smallest, marked not fitting, when none does): a balance of
    // seven digits gets smaller rather than broken.
    static Result BestFit(Font& font, const std::string& text, float minSize, float maxSize, float lineSpacing,
                          glm::vec2 box, bool wrap);
    static Result Layout(Font& font, const Key& key);
};

}  // namespace engine
