#pragma once
// Where text may break and in which direction its pieces run, by the Unicode rules: ICU's break
// iterators and bidi algorithm on the desktop; in the browser, its own Intl.Segmenter for breaks
// and FriBidi for direction.
// Offsets are bytes of the UTF-8 text given.
#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

class TextSegmenter {
public:
    TextSegmenter() = delete;

    // Where a new line may start, ascending, each above 0 and at most text.size() (the end is
    // always one): after the spaces that follow a word, between two ideographs, never inside a
    // number ("1,234,567") or a letter with its marks.
    static std::vector<size_t> LineBreaks(std::string_view text);
    // Where each user-perceived character starts (a letter with its combining marks, an emoji
    // sequence), ascending, from 0; text.size() ends the list.
    static std::vector<size_t> CharacterStarts(std::string_view text);

    struct Run {
        size_t start = 0, end = 0;
        bool rightToLeft = false;
    };
    // Whether a paragraph reads right to left: its first letter with a direction is Arabic,
    // Hebrew or another right-to-left script.
    static bool IsRightToLeft(std::string_view paragraph);
    // The pieces of one line in the order they are shown from left to right, each in one
    // direction, covering the line; `rightToLeft` is the direction of its paragraph. Numbers and
    // Latin names inside right-to-left text keep their own order.
    static std::vector<Run> VisualRuns(std::string_view line, bool rightToLeft);
};

}  // namespace engine
