/*
 * Answers text layout questions with ICU: where a line may break, where characters begin, and
 * which way text runs. Break queries point a cached iterator at the caller's UTF-8, so its
 * positions are already byte offsets. Visual ordering goes through a UTF-16 copy whose positions
 * are mapped back to bytes. The iterators and the bidi object are static and reused without a
 * lock, so calls must not overlap between threads.
 */
#include "engine/render/TextSegmenter.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <cassert>
#include <memory>
#include <string>

namespace engine {
namespace {

struct BreakIteratorCloser {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};
using BreakIterator = std::unique_ptr<UBreakIterator, BreakIteratorCloser>;

// Opened once: opening one loads ICU's rules and dictionaries.
UBreakIterator* Iterator(UBreakIteratorType type) {
    static BreakIterator line, character;
    BreakIterator& slot = type == UBRK_LINE ? line : character;
    if (!slot) {
        UErrorCode status = U_ZERO_ERROR;
        slot.reset(ubrk_open(type, "", nullptr, 0, &status));
        assert(U_SUCCESS(status) && "ICU has no break rules: its data library is missing");
    }
    return slot.get();
}

// The break positions an iterator finds over UTF-8 text, read in place (UText's indexes are bytes).
std::vector<size_t> Boundaries(UBreakIteratorType type, std::string_view text, bool withStart) {
    std::vector<size_t> out;
    if (text.empty()) return withStart ? std::vector<size_t>{0} : out;
    UErrorCode status = U_ZERO_ERROR;
    UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    UBreakIterator* iterator = Iterator(type);
    ubrk_setUText(iterator, utext, &status);
    // ICU calls do nothing once status holds a failure, so this one check covers both calls above;
    // the whole text then counts as one unbreakable piece.
    if (U_FAILURE(status)) {
        utext_close(utext);
        return withStart ? std::vector<size_t>{0, text.size()} : std::vector<size_t>{text.size()};
    }
    // The first boundary is 0, kept only with withStart: "ab cd" gives 3 and 5 as line breaks, and
    // 0 to 5 as character starts.
    for (int32_t at = ubrk_first(iterator); at != UBRK_DONE; at = ubrk_next(iterator))
        if (at > 0 || withStart) out.push_back(static_cast<size_t>(at));
    // The iterator must not keep pointing into the caller's text.
    ubrk_setText(iterator, nullptr, 0, &status);
    utext_close(utext);
    return out;
}

struct BidiCloser {
    void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

}  // namespace

std::vector<size_t> TextSegmenter::LineBreaks(std::string_view text) { return Boundaries(UBRK_LINE, text, false); }

std::vector<size_t> TextSegmenter::CharacterStarts(std::string_view text) { return Boundaries(UBRK_CHARACTER, text, true); }

bool TextSegmenter::IsRightToLeft(std::string_view paragraph) {
    for (int32_t at = 0, length = static_cast<int32_t>(paragraph.size()); at < length;) {
        UChar32 c;
        U8_NEXT(paragraph.data(), at, length, c);
        // Malformed bytes come back negative with `at` already moved past them, so skipping still
        // advances the loop.
        if (c < 0) continue;
        switch (u_charDirection(c)) {
            case U_LEFT_TO_RIGHT: return false;
            case U_RIGHT_TO_LEFT:
            case U_RIGHT_TO_LEFT_ARABIC: return true;
            default: break;
        }
    }
    return false;
}

std::vector<TextSegmenter::Run> TextSegmenter::VisualRuns(std::string_view line, bool rightToLeft) {
    if (line.empty()) return {};
    // ubidi works in UTF-16: each UTF-16 unit remembers the byte it came from.
    std::u16string units;
    std::vector<size_t> byteOf;
    units.reserve(line.size());
    byteOf.reserve(line.size() + 1);
    for (int32_t at = 0, length = static_cast<int32_t>(line.size()); at < length;) {
        const size_t start = static_cast<size_t>(at);
        UChar32 c;
        U8_NEXT(line.data(), at, length, c);
        if (c < 0) c = 0xFFFD;
        UChar pair[2];
        int32_t count = 0;
        U16_APPEND_UNSAFE(pair, count, c);
        // A character beyond U+FFFF makes two units, both mapped to its first byte.
        for (int32_t k = 0; k < count; ++k) {
            units.push_back(pair[k]);
            byteOf.push_back(start);
        }
    }
    // The extra entry lets a run that reaches the last unit look up its end byte.
    byteOf.push_back(line.size());
    static std::unique_ptr<UBiDi, BidiCloser> bidi(ubidi_open());
    UErrorCode status = U_ZERO_ERROR;
    // ubidi keeps a pointer to the units, not a copy, so they must stay unchanged until the runs
    // are read.
    ubidi_setPara(bidi.get(), units.data(), static_cast<int32_t>(units.size()), rightToLeft ? UBIDI_RTL : UBIDI_LTR, nullptr,
                  &status);
    const int32_t count = U_SUCCESS(status) ? ubidi_countRuns(bidi.get(), &status) : 0;
    if (U_FAILURE(status) || count <= 0) return {{0, line.size(), rightToLeft}};
    std::vector<Run> runs;
    runs.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        int32_t start = 0, length = 0;
        const UBiDiDirection direction = ubidi_getVisualRun(bidi.get(), i, &start, &length);
        // Runs come in screen order, but start is a logical position: for "a" and two 2-byte
        // Hebrew letters byteOf is 0, 1, 3, 5, so the run at unit 1 of length 2 becomes bytes [1,
        // 5).
        runs.push_back({byteOf[static_cast<size_t>(start)], byteOf[static_cast<size_t>(start + length)], direction == UBIDI_RTL});
    }
    return runs;
}

}  // namespace engine
