// Where text may break and which way its pieces run: lines break where the language allows and
// never inside a number or a letter with its marks; right-to-left text keeps numbers and Latin
// names in their own order.
#include "engine/render/TextSegmenter.h"

#include <gmock/gmock.h>

#include <string>

using namespace engine;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// The pieces between breaks, to read a case at a glance.
std::vector<std::string> Pieces(const std::string& text, const std::vector<size_t>& ends, size_t first = 0) {
    // The ends are byte offsets into the UTF-8 text, and each piece runs from the previous end up
    // to the next. Ends 5, 8 and 12 cut "tap  to play" into "tap  ", "to " and "play". Text after
    // the last end is left out, so a list that stops short of the text's size shows up as a
    // missing piece.
    std::vector<std::string> out;
    for (size_t end : ends) {
        out.push_back(text.substr(first, end - first));
        first = end;
    }
    return out;
}

struct BreakCase {
    const char* name;
    std::string text;
    std::vector<std::string> pieces;  // what lies between the places a line may start
};
// GoogleTest finds this by argument lookup and prints the case's name when a case fails.
void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }

class LineBreaks : public testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaks, FallWhereTheLanguageAllows) {
    // The last piece appears only because the text's end counts as a break. An empty text gives no
    // break at all, not one at 0.
    EXPECT_EQ(Pieces(GetParam().text, TextSegmenter::LineBreaks(GetParam().text)), GetParam().pieces);
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreaks,
    testing::Values(BreakCase{"AfterTheSpacesOfEachWord", "tap  to play", {"tap  ", "to ", "play"}},
                    BreakCase{"NeverInsideAGroupedNumber", "Coins 1,234,567", {"Coins ", "1,234,567"}},
                    BreakCase{"NeverInsideADecimalNumber", "1.234.567 Münzen", {"1.234.567 ", "Münzen"}},
                    BreakCase{"BetweenJapaneseCharacters", "ボールを落とす", {"ボー", "ル", "を", "落", "と", "す"}},
                    BreakCase{"NotBeforeJapaneseClosingPunctuation", "よし。次へ", {"よ", "し。", "次", "へ"}},
                    BreakCase{"AfterArabicWords", "المستوى التالي", {"المستوى ", "التالي"}},
                    BreakCase{"NothingInAnEmptyText", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterStarts, KeepMarksAndEmojiSequencesWithWhatTheyBelongTo) {
    const std::string text = "e\u0301x\U0001F468\u200D\U0001F469\u200D\U0001F467!";
    // The starts include both 0 and the text's end, here 0, 3, 4, 22 and 23. The 0 yields the
    // empty first piece, and the joined family of emoji is a single piece of 18 bytes.
    EXPECT_THAT(Pieces(text, TextSegmenter::CharacterStarts(text), 0),
                ElementsAre("", "e\u0301", "x", "\U0001F468\u200D\U0001F469\u200D\U0001F467", "!"));
    EXPECT_THAT(TextSegmenter::CharacterStarts(""), ElementsAre(0u));
}

struct DirectionCase {
    const char* name;
    std::string text;
    bool rightToLeft;
};
void PrintTo(const DirectionCase& c, std::ostream* os) { *os << c.name; }

class ParagraphDirection : public testing::TestWithParam<DirectionCase> {};

TEST_P(ParagraphDirection, IsThatOfItsFirstLetter) {
    // Digits, spaces and punctuation do not decide: "3 مستويات" is right to left despite its
    // leading 3, and a text without letters falls back to left to right.
    EXPECT_EQ(TextSegmenter::IsRightToLeft(GetParam().text), GetParam().rightToLeft);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParagraphDirection,
                         testing::Values(DirectionCase{"Latin", "Level 3", false}, DirectionCase{"Arabic", "المستوى 3", true},
                                         DirectionCase{"ArabicAfterANumber", "3 مستويات", true},
                                         DirectionCase{"Hebrew", "שלב", true}, DirectionCase{"LatinNameFirst", "Gatefall لعبة", false},
                                         DirectionCase{"NoLetters", "12 / 30", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// One run as it stands on screen, listed from left to right. The text inside stays in stored order
// even when it reads from the right.
struct Shown {
    std::string text;
    bool rightToLeft;
    bool operator==(const Shown&) const = default;
};
void PrintTo(const Shown& s, std::ostream* os) { *os << (s.rightToLeft ? "RTL \"" : "LTR \"") << s.text << "\""; }

std::vector<Shown> Runs(const std::string& text, bool rightToLeft) {
    std::vector<Shown> out;
    // A run's start and end are byte offsets, while substr takes a length, hence the subtraction.
    for (const auto& run : TextSegmenter::VisualRuns(text, rightToLeft))
        out.push_back({text.substr(run.start, run.end - run.start), run.rightToLeft});
    return out;
}

TEST(VisualRuns, RightToLeftTextShowsItsRunsFromTheRightWithNumbersAndNamesInOrder) {
    // "Level 12 of Gatefall": read from the right, the number and the name left to right.
    EXPECT_THAT(Runs("المستوى 12 من Gatefall", true),
                ElementsAreArray({Shown{"Gatefall", false}, Shown{" من ", true}, Shown{"12", false}, Shown{"المستوى ", true}}));
    EXPECT_THAT(Runs("Level 3", false), ElementsAre(Shown{"Level 3", false}));
    // In a left-to-right paragraph the spaces around the Arabic word belong to the Latin runs. In
    // the right-to-left case above they go with the Arabic ones.
    EXPECT_THAT(Runs("Play لعب now", false),
                ElementsAreArray({Shown{"Play ", false}, Shown{"لعب", true}, Shown{" now", false}}));
    EXPECT_THAT(Runs("", true), ElementsAre());
}

}  // namespace
