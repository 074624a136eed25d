#include "engine/render/shaping/FriBidiText.h"

#include "engine/render/Utf8.h"

#include <fribidi.h>

#include <algorithm>

namespace engine {
namespace {

// A line as FriBidi reads it: its characters, and the byte each starts at (the end last).
struct Codepoints {
    std::vector<FriBidiChar> chars;
    std::vector<size_t> byteOf;
};

Codepoints Decode(std::string_view text) {
    Codepoints out;
    out.chars.reserve(text.size());
    out.byteOf.reserve(text.size() + 1);
    for (size_t at = 0; at < text.size();) {
        out.byteOf.push_back(at);
        out.chars.push_back(Utf8::Next(text, at));
    }
    out.byteOf.push_back(text.size());
    return out;
}

}  // namespace

bool FriBidiText::IsRightToLeft(std::string_view paragraph) {
    for (size_t at = 0; at < paragraph.size();) {
        const FriBidiCharType type = fribidi_get_bidi_type(Utf8::Next(paragraph, at));
        if (type == FRIBIDI_TYPE_LTR) return false;
        if (type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL) return true;
    }
    return false;
}

// The Unicode bidi algorithm's levels for the line, reordered as a line is shown; each stretch of
// one level is one run, in the order its characters appear on screen.
std::vector<TextSegmenter::Run> FriBidiText::VisualRuns(std::string_view line, bool rightToLeft) {
    if (line.empty()) return {};
    const Codepoints text = Decode(line);
    const auto length = static_cast<FriBidiStrIndex>(text.chars.size());
    std::vector<FriBidiCharType> types(text.chars.size());
    std::vector<FriBidiBracketType> brackets(text.chars.size());
    std::vector<FriBidiLevel> levels(text.chars.size());
    std::vector<FriBidiStrIndex> order(text.chars.size());
    fribidi_get_bidi_types(text.chars.data(), length, types.data());
    fribidi_get_bracket_types(text.chars.data(), length, types.data(), brackets.data());
    FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    for (FriBidiStrIndex i = 0; i < length; ++i) order[static_cast<size_t>(i)] = i;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) ||
        !fribidi_reorder_line(0, types.data(), length, 0, direction, levels.data(), nullptr, order.data()))
        return {{0, line.size(), rightToLeft}};
    // The stretch each character belongs to: a new one wherever the level changes.
    std::vector<size_t> stretch(text.chars.size());
    for (size_t i = 1; i < stretch.size(); ++i) stretch[i] = stretch[i - 1] + (levels[i] != levels[i - 1] ? 1 : 0);
    std::vector<TextSegmenter::Run> runs;
    for (size_t shown = 0; shown < order.size();) {
        const auto first = static_cast<size_t>(order[shown]);
        size_t low = first, high = first;
        for (++shown; shown < order.size() && stretch[static_cast<size_t>(order[shown])] == stretch[first]; ++shown) {
            low = std::min(low, static_cast<size_t>(order[shown]));
            high = std::max(high, static_cast<size_t>(order[shown]));
        }
        runs.push_back({text.byteOf[low], text.byteOf[high + 1], FRIBIDI_LEVEL_IS_RTL(levels[first]) != 0});
    }
    return runs;
}

}  // namespace engine
