#pragma once
// The Unicode bidi algorithm by FriBidi, for the browser's text module (the desktop has ICU's):
// a paragraph's direction, and the pieces of a line in the order they are shown.
#include "engine/render/TextSegmenter.h"

#include <string_view>
#include <vector>

namespace engine {

class FriBidiText {
public:
    FriBidiText() = delete;
    // As TextSegmenter's functions of the same names.
    static bool IsRightToLeft(std::string_view paragraph);
    static std::vector<TextSegmenter::Run> VisualRuns(std::string_view line, bool rightToLeft);
};

}  // namespace engine
