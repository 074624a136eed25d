#include "engine/render/TextSegmenter.h"

#include "engine/render/Utf8.h"
#include "engine/render/web/TextModule.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

// The segment boundaries the browser's Intl.Segmenter finds, as UTF-8 byte offsets after the
// start: characters ("grapheme") or, for lines, the starts of words that may begin a line
// (after white space, or next to an ideograph or kana, which break anywhere). Returned as a
// malloc'ed array whose first entry is the count.
EM_JS(int*, GfSegment, (const char* text, int lines), {
    const s = UTF8ToString(text);
    const out = [];
    const cjk = new RegExp("[\u2E80-\u9FFF\uF900-\uFAFF\uFF00-\uFFEF]");
    const closing = new RegExp("^[\u3001\u3002\uFF0C\uFF0E\uFF1F\uFF01\u30FC\u300D\u300F\uFF09\u3063\u30C3)\\]}!?.,:;]");
    const spaceAtEnd = new RegExp("\\s$");
    const spaceAtStart = new RegExp("^\\s");
    let bytes = 0;
    if (typeof Intl === "undefined" || !Intl.Segmenter) {
        out.push(lengthBytesUTF8(s));
    } else {
        const segments = Array.from(new Intl.Segmenter(undefined, {granularity: lines ? "word" : "grapheme"}).segment(s));
        for (let i = 0; i < segments.length; ++i) {
            const seg = segments[i].segment;
            bytes += lengthBytesUTF8(seg);
            if (!lines || i + 1 === segments.length) { out.push(bytes); continue; }
            const next = segments[i + 1].segment;
            const afterSpace = spaceAtEnd.test(seg) && !spaceAtStart.test(next);
            const ideographs = (cjk.test(seg) || cjk.test(next)) && !spaceAtStart.test(next) && !closing.test(next);
            if (afterSpace || ideographs) out.push(bytes);
        }
    }
    const buffer = _malloc((out.length + 1) * 4);
    HEAP32[buffer >> 2] = out.length;
    for (let i = 0; i < out.length; ++i) HEAP32[(buffer >> 2) + 1 + i] = out[i];
    return buffer;
});

std::vector<size_t> Segment(std::string_view text, bool lines) {
    const std::string copy(text);
    int* found = GfSegment(copy.c_str(), lines ? 1 : 0);
    std::vector<size_t> out;
    for (int i = 0; i < found[0]; ++i) out.push_back(static_cast<size_t>(found[1 + i]));
    std::free(found);
    return out;
}

enum class Strength { Left, Right, Neutral };

// The bidi class of a character, coarsely: right-to-left scripts, letters and digits of the
// others, and the rest (spaces, punctuation), which takes the direction around it.
Strength StrengthOf(uint32_t c) {
    if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
        (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF))
        return Strength::Right;
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
        (c >= 0x370 && c <= 0x58F) || (c >= 0x900 && c <= 0x1FFF) || (c >= 0x3040 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF))
        return Strength::Left;
    return Strength::Neutral;
}

}  // namespace

std::vector<size_t> TextSegmenter::LineBreaks(std::string_view text) {
    if (text.empty()) return {};
    return Segment(text, true);
}

std::vector<size_t> TextSegmenter::CharacterStarts(std::string_view text) {
    std::vector<size_t> out{0};
    if (text.empty()) return out;
    for (size_t end : Segment(text, false)) out.push_back(end);
    return out;
}

bool TextSegmenter::IsRightToLeft(std::string_view paragraph) {
    if (const int byModule = TextModule::IsRightToLeft(paragraph); byModule >= 0) return byModule == 1;
    for (size_t at = 0; at < paragraph.size();) {
        const Strength s = StrengthOf(Utf8::Next(paragraph, at));
        if (s != Strength::Neutral) return s == Strength::Right;
    }
    return false;
}

// FriBidi's answer once the text module is in. Until then, and asking for it when the line has
// right-to-left letters: runs of one strength, neutrals between two of the same strength joining
// them, other neutrals taking the paragraph's direction; right-to-left paragraphs show their runs
// in reverse.
std::vector<TextSegmenter::Run> TextSegmenter::VisualRuns(std::string_view line, bool rightToLeft) {
    if (line.empty()) return {};
    static std::vector<int> answer;
    if (TextModule::VisualRuns(line, rightToLeft, answer)) {
        std::vector<Run> runs;
        for (size_t i = 0; i + 2 < answer.size(); i += 3)
            runs.push_back({static_cast<size_t>(answer[i]), static_cast<size_t>(answer[i + 1]), answer[i + 2] == 1});
        return runs;
    }
    struct Piece {
        size_t start;
        Strength strength;
    };
    std::vector<Piece> pieces;
    for (size_t at = 0; at < line.size();) {
        const size_t start = at;
        pieces.push_back({start, StrengthOf(Utf8::Next(line, at))});
    }
    if (rightToLeft || std::any_of(pieces.begin(), pieces.end(), [](const Piece& p) { return p.strength == Strength::Right; }))
        TextModule::Request();
    const Strength base = rightToLeft ? Strength::Right : Strength::Left;
    for (size_t i = 0; i < pieces.size();) {
        if (pieces[i].strength != Strength::Neutral) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < pieces.size() && pieces[end].strength == Strength::Neutral) ++end;
        const Strength before = i > 0 ? pieces[i - 1].strength : base;
        const Strength after = end < pieces.size() ? pieces[end].strength : base;
        for (size_t k = i; k < end; ++k) pieces[k].strength = before == after ? before : base;
        i = end;
    }
    std::vector<Run> runs;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const bool rtl = pieces[i].strength == Strength::Right;
        if (!runs.empty() && runs.back().rightToLeft == rtl) continue;
        if (!runs.empty()) runs.back().end = pieces[i].start;
        runs.push_back({pieces[i].start, line.size(), rtl});
    }
    if (rightToLeft) std::reverse(runs.begin(), runs.end());
    return runs;
}

}  // namespace engine
