// Filling the placeholders of designed and translated texts, and what a broken text shows.
#include "game/util/TextFormat.h"

#include "game/util/Culture.h"

#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

namespace {

using engine::LogLevel;

// One text and what it must show when filled with the arguments 3 and "Gatefall". In the cases
// that warn, `shown` repeats the pattern unchanged: a broken text is neither cut short nor filled
// in part.
struct FormatCase {
    const char* name;
    const char* pattern;
    std::string shown;
    bool warns;
};
// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FormatCase; a failure then names the case.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class TextFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(TextFormatTest, FillsOrShowsTheTextAsItIs) {
    // Must exist before Format runs, or the warning would go uncounted.
    testing_support::LogCapture log;
    EXPECT_EQ(TextFormat::Format(GetParam().pattern, 3, "Gatefall"), GetParam().shown);
    EXPECT_EQ(log.Count(LogLevel::Warning), GetParam().warns ? 1u : 0u);
}

// The bound is 64, inclusive: {0:>64} gives 63 spaces and the 3, while 65 is refused. In {0:0>3}
// the first 0 is the fill and only the 3 is a width. Leading zeros do not hide the 70 behind them,
// and {1:{0}} is refused although its argument would give a width of just 3. The names become test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Patterns, TextFormatTest,
    testing::Values(FormatCase{"NumberedPlaceholder", "Level {0}", "Level 3", false},
                    FormatCase{"BothArguments", "{1}: level {0}", "Gatefall: level 3", false},
                    FormatCase{"NoPlaceholder", "Play", "Play", false},
                    FormatCase{"DoubledBracesAreBraces", "{{0}} is {0}", "{0} is 3", false},
                    FormatCase{"LoneOpeningBrace", "Level {", "Level {", true},
                    FormatCase{"LoneClosingBrace", "Level } {0}", "Level } {0}", true},
                    FormatCase{"PlaceholderWithoutArgument", "Level {2}", "Level {2}", true},
                    FormatCase{"UnclosedPlaceholder", "Level {0", "Level {0", true},
                    FormatCase{"WidthAtTheBound", "{0:>64}|", std::string(63, ' ') + "3|", false},
                    FormatCase{"FillDigitIsNoWidth", "{0:0>3}", "003", false},
                    FormatCase{"PrecisionAtTheBound", "{1:.64}", "Gatefall", false},
                    FormatCase{"HugeWidth", "Level {0:2147483647}", "Level {0:2147483647}", true},
                    FormatCase{"WidthJustOverTheBound", "Level {0:65}", "Level {0:65}", true},
                    FormatCase{"WidthWithLeadingZeros", "{0:0000000000000000000070}", "{0:0000000000000000000070}", true},
                    FormatCase{"HugePrecision", "{1:.1000000}", "{1:.1000000}", true},
                    FormatCase{"WidthFromAnArgument", "{1:{0}}", "{1:{0}}", true}),
    [](const auto& info) { return std::string(info.param.name); });

// `count` is argument 0 and "Gatefall" argument 1. There is no flag for warnings, as each of these
// patterns is well formed.
struct PluralCase {
    const char* culture;
    const char* pattern;
    int count;
    std::string shown;
};
void PrintTo(const PluralCase& c, std::ostream* os) { *os << c.culture << " " << c.count << ": " << c.pattern; }

class Plurals : public testing::TestWithParam<PluralCase> {};

TEST_P(Plurals, TakeTheFormTheLanguageUsesForTheCount) {
    // Set before Format, because the same count takes different forms by language.
    Quarn::Utils::Culture::Scope culture(GetParam().culture);
    testing_support::LogCapture log;
    EXPECT_EQ(TextFormat::Format(GetParam().pattern, GetParam().count, "Gatefall"), GetParam().shown);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

constexpr const char* kBalls = "{0, plural, one {# ball} other {# balls}}";
// Whole numbers in Russian use one, few or many: 1 and 21 take one, 3 few, 5 many. The other form
// serves fractions, but a block without it counts as broken.
constexpr const char* kRussianBalls = "{0, plural, one {# мяч} few {# мяча} many {# мячей} other {# мяча}}";
// The =0 form wins over the language's own choice, which for an English 0 would be other and give
// "0 balls". Japanese has only other, so even 1 takes it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Plurals,
    testing::Values(PluralCase{"en_US", kBalls, 1, "1 ball"}, PluralCase{"en_US", kBalls, 3, "3 balls"},
                    PluralCase{"ru_RU", kRussianBalls, 1, "1 мяч"}, PluralCase{"ru_RU", kRussianBalls, 3, "3 мяча"},
                    PluralCase{"ru_RU", kRussianBalls, 5, "5 мячей"}, PluralCase{"ru_RU", kRussianBalls, 21, "21 мяч"},
                    PluralCase{"ja_JP", "{0, plural, other {ボール#個}}", 1, "ボール1個"},
                    PluralCase{"en_US", "{0, plural, =0 {no balls} one {# ball} other {# balls}}", 0, "no balls"},
                    PluralCase{"en_US", "{1}: {0,plural,one {# level} other {# levels}} {{left}}", 2, "Gatefall: 2 levels {left}"}));

// The first pattern fails although the count 1 would find its one form: other is required whatever
// the count.
TEST(TextFormatPlurals, ABrokenBlockIsShownAsItIsWithAWarningThatSaysWhy) {
    const struct {
        const char* pattern;
        const char* why;
    } cases[] = {
        {"{0, plural, one {# ball}}", "has no \"other\" form"},
        {"{1, plural, one {# ball} other {# balls}}", "{1} chooses a plural form but is not a number"},
        {"{5, plural, other {# balls}}", "{5} chooses a plural form but is not given"},
        {"{0, plural, one {# ball} other {# balls}", "needs \"form {text}\" pairs and a closing brace"},
        {"{0, plural, other {# balls}", "needs \"form {text}\" pairs and a closing brace"},
        {"{0, plural, one {# ball", "is not closed"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each pattern, since two of them expect the same reason and an
        // earlier warning could satisfy the later check.
        testing_support::LogCapture log;
        EXPECT_EQ(TextFormat::Format(c.pattern, 1, "Gatefall"), c.pattern);
        EXPECT_TRUE(log.Contains(c.why, LogLevel::Warning)) << c.pattern;
    }
}

// The check needs no arguments, only the pattern. It reads past a harmless {0} to the faulty
// {1:.100f}, and takes doubled braces as plain text, so the 99999 there is no width.
TEST(TextFormatBounds, NamesWhatIsTooLarge) {
    EXPECT_EQ(TextFormat::CheckBounds("Level {0:>8} {1:.2f}"), std::nullopt);
    EXPECT_EQ(TextFormat::CheckBounds("{{0:99999}} is no placeholder"), std::nullopt);
    EXPECT_EQ(TextFormat::CheckBounds("{0} {1:.100f}"), "a precision of 100 (at most 64)");
    EXPECT_EQ(TextFormat::CheckBounds("{0:*^2147483647}"), "a width of 2147483647 (at most 64)");
}

TEST(TextFormatWarnings, ABrokenTextWarnsOnceHoweverOftenItIsShown) {
    testing_support::LogCapture log;
    // The argument changes on every pass, so the single warning must hang on the pattern and not
    // on the values given.
    for (int frame = 0; frame < 30; ++frame) EXPECT_EQ(TextFormat::Format("Score {0 points", frame), "Score {0 points");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("\"Score {0 points\"", LogLevel::Warning));
}

}  // namespace
