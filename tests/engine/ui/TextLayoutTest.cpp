// Text in UI rectangles with the game's own faces: lines break at spaces to fit, a word wider than
// the box breaks between letters, best fit finds the largest size that fits, and characters the
// body face lacks (Cyrillic) come from the fallback face instead of boxes.
#include "engine/render/Font.h"
#include "engine/render/Utf8.h"
#include "engine/ui/FontSet.h"
#include "engine/ui/IconSet.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFonts.h"
#include "engine/ui/UITypes.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// Checks TextLayout's line breaking, sizing and glyph order against the game's real faces. The
// fixture fetches the body face, and its Width helper measures a string through Wrap with no width
// limit; most tests then use such a measured width as the box, so expectations are written as
// strings instead of pixel numbers tied to one font. Wrap is checked first, then BestFit, which
// searches for a size over the same kind of result, then Text, which must follow changes to its
// string and box. The last tests ask the faces themselves which characters they hold.
std::vector<std::string> Texts(const TextLayout::Result& r) {
    std::vector<std::string> out;
    for (const auto& line : r.lines) out.push_back(line.text);
    return out;
}

class TextLayoutTest : public testing_support::RuntimeFixture {
protected:
    // A fatal assertion in SetUp keeps the test body from running, so the tests can dereference
    // body without checking it again.
    void SetUp() override {
        body = UIFonts::Get(FontStyle::Body);
        ASSERT_NE(body, nullptr);
    }
    // One line as the layout shapes it.
    float Width(const std::string& text, float size) { return TextLayout::Wrap(*body, text, size, 1, -1, false).lines.front().width; }
    Font* body = nullptr;
};

// The name becomes part of the generated test's name, so it must be unique in the suite and hold
// only characters GoogleTest accepts there.
struct WrapCase {
    const char* name;
    std::string text;
    std::string widest;  // the text whose width (at size 40) is the box width
    std::vector<std::string> lines;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WrapCase.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class Wrapping : public TextLayoutTest, public testing::WithParamInterface<WrapCase> {};

TEST_P(Wrapping, BreaksWhereTheBoxEnds) {
    const WrapCase& c = GetParam();
    // Measured at the same size 40 that Wrap gets below; with different sizes the box would no
    // longer end where the widest text does.
    const float width = Width(c.widest, 40);
    const TextLayout::Result r = TextLayout::Wrap(*body, c.text, 40, 1.2f, width, true);
    EXPECT_EQ(Texts(r), c.lines);
    for (const auto& line : r.lines) EXPECT_LE(line.width, width + 0.01f) << line.text;
    // Height counts full line steps, including the last: two lines at spacing 1.2 and size 40 give
    // 2 * 1.2 * 40 = 96.
    EXPECT_FLOAT_EQ(r.height, static_cast<float>(c.lines.size()) * 1.2f * 40);
}

// In KeepsExplicitBreaks the box is wide enough for both words, so only the newline can split
// them. Ten W's in a box four wide come out as 4, 4 and 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wrapping,
    testing::Values(WrapCase{"FitsOnOneLine", "tap to play", "tap to play", {"tap to play"}},
                    WrapCase{"BreaksAtTheLastSpaceThatFits", "drop the balls into the cup", "drop the balls",
                             {"drop the balls", "into the cup"}},
                    WrapCase{"KeepsExplicitBreaks", "LEVEL\n3", "LEVEL 3 LEVEL", {"LEVEL", "3"}},
                    WrapCase{"BreaksAWordWiderThanTheBox", "WWWWWWWWWW", "WWWW", {"WWWW", "WWWW", "WW"}},
                    WrapCase{"ALongWordAfterAShortOneStartsItsOwnLine", "a WWWWWW", "WWWW", {"a", "WWWW", "WW"}},
                    WrapCase{"SpacesAtTheBreakAreDropped", "tap   to   tap", "tap", {"tap", "to", "tap"}},
                    WrapCase{"CyrillicBreaksLikeLatin", "Нажми чтобы играть", "Нажми чтобы", {"Нажми чтобы", "играть"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Drawing places the glyphs the layout measured: each line starts at its first glyph and ends
// where its last one does, whichever line of the paragraph it is.
TEST_F(TextLayoutTest, EachLineKeepsItsGlyphsWhereItMeasuredThem) {
    const TextLayout::Result r = TextLayout::Wrap(*body, "Нажми AV drop the balls\nWAVE", 40, 1, Width("Нажми AV", 40), true);
    ASSERT_THAT(Texts(r), ElementsAre("Нажми AV", "drop the", "balls", "WAVE"));
    for (const TextLayout::Line& line : r.lines) {
        // Counts code points, not bytes: the first line is 8 characters but 13 bytes in UTF-8. The
        // checks below rely on one glyph for each character.
        ASSERT_EQ(line.glyphs.size(), Utf8::Decode(line.text).size()) << line.text;
        EXPECT_FLOAT_EQ(line.glyphs.front().x, 0) << line.text;
        EXPECT_NEAR(line.width, Width(line.text, 40), 0.01f) << line.text;
        // A glyph's x is already in pixels, while its advance is relative to the font size, so it
        // is multiplied by the glyph's own scale and by 40 before the two are added.
        EXPECT_NEAR(line.glyphs.back().x + line.glyphs.back().glyph->advance * line.glyphs.back().scale * 40, line.width, 0.01f) << line.text;
        for (size_t i = 1; i < line.glyphs.size(); ++i) EXPECT_GT(line.glyphs[i].x, line.glyphs[i - 1].x) << line.text;
    }
}

TEST_F(TextLayoutTest, LinesBreakWhereTheLanguageAllows) {
    const struct {
        const char* what;
        std::string text, widest;
        std::vector<std::string> lines;
    } cases[] = {
        {"a seven-digit balance stays whole", "Coins 1,234,567", "Coins 1,234", {"Coins", "1,234,567"}},
        {"Japanese breaks between its characters", "ボールを落として", "ボールを落", {"ボールを落", "として"}},
        {"a letter keeps its accent", "e\u0301e\u0301e\u0301e\u0301", "e\u0301e\u0301", {"e\u0301e\u0301", "e\u0301e\u0301"}},
    };
    for (const auto& c : cases) {
        // The extra pixel keeps rounding from pushing the widest text out of its own box, and is
        // too little to let another character in.
        const TextLayout::Result r = TextLayout::Wrap(*body, c.text, 40, 1, Width(c.widest, 40) + 1, true);
        EXPECT_EQ(Texts(r), c.lines) << c.what;
        EXPECT_THAT(r.missing, testing::ElementsAre()) << c.what;
    }
}

// Arabic reads from the right, its letters joined: a letter drawn next to another takes another
// form (another glyph) than alone, and the first letter of the text is the rightmost glyph.
TEST_F(TextLayoutTest, ArabicIsJoinedAndRightToLeftWithItsNumberInOrder) {
    // Returns a copy of the line, because the Result it comes from is a temporary that ends with
    // the statement.
    const auto line = [&](const std::string& text) { return TextLayout::Wrap(*body, text, 40, 1, -1, false).lines.front(); };
    const TextLayout::Line alone = line("ب");
    const TextLayout::Line joined = line("بب");
    ASSERT_EQ(joined.glyphs.size(), 2u);
    EXPECT_TRUE(joined.rightToLeft);
    // Glyphs are stored from left to right, so index 0 is the letter read last and index 1 the one
    // read first.
    EXPECT_NE(joined.glyphs[0].glyph, alone.glyphs[0].glyph) << "the final form";
    EXPECT_NE(joined.glyphs[1].glyph, alone.glyphs[0].glyph) << "the initial form";
    // "Level 12": the digits stay 1 then 2, left of the word.
    const TextLayout::Line level = line("المستوى 12");
    const TextLayout::Line one = line("1"), two = line("2");
    ASSERT_GE(level.glyphs.size(), 3u);
    EXPECT_EQ(level.glyphs[0].glyph, one.glyphs[0].glyph);
    EXPECT_EQ(level.glyphs[1].glyph, two.glyphs[0].glyph);
    EXPECT_THAT(line("المستوى 12").text, "المستوى 12") << "the text stays in reading order";
}

TEST_F(TextLayoutTest, ACharacterNoFontHasIsDrawnAsTheBoxAndListedOnce) {
    const TextLayout::Result r = TextLayout::Wrap(*body, "a\U0010FFFDb\U0010FFFD", 40, 1, -1, false);
    EXPECT_THAT(r.missing, testing::ElementsAre(0x10FFFDu));
    ASSERT_EQ(r.lines.front().glyphs.size(), 4u);
    // Compares addresses, so the layout must point at the face's own glyph; index 0 is the
    // missing-glyph slot by font convention.
    EXPECT_EQ(r.lines.front().glyphs[1].glyph, &body->GlyphAt(0)) << "the face's own missing-glyph box";
}

TEST_F(TextLayoutTest, WithoutWrappingEachParagraphStaysOnOneLine) {
    const TextLayout::Result r = TextLayout::Wrap(*body, "a long line of text\nnext", 40, 1, 10, false);
    EXPECT_THAT(Texts(r), ElementsAre("a long line of text", "next"));
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    const std::string text = "Collect every ball";
    const glm::vec2 box{Width(text, 57.5f), 200};  // on one line it fits up to size 57
    const TextLayout::Result r = TextLayout::BestFit(*body, text, 10, 120, 1.1f, box, true);
    EXPECT_TRUE(r.fits);
    EXPECT_LE(r.height, box.y);
    // Not an equality: the box is 200 high, so breaking into two lines can allow a size above 57.
    // At size 60, for example, two lines take only 2 * 1.1 * 60 = 132.
    EXPECT_GE(r.fontSize, 57);
    const int next = static_cast<int>(r.fontSize) + 1;
    // Equal minimum and maximum leave BestFit a single size to try, which shows that the size just
    // above the chosen one fails.
    EXPECT_FALSE(TextLayout::BestFit(*body, text, next, next, 1.1f, box, true).fits) << "size " << next << " fits too";
}

TEST_F(TextLayoutTest, BestFitMakesANumberSmallerRatherThanCutIt) {
    const glm::vec2 box{Width("1,234", 40), 200};  // room for two lines of the first half
    // Height never forces the smaller size here: two lines at 40 need 80 of the 200. Only the
    // refusal to split the number does.
    const TextLayout::Result r = TextLayout::BestFit(*body, "1,234,567", 10, 40, 1, box, true);
    EXPECT_TRUE(r.fits);
    EXPECT_FALSE(r.cutWords);
    EXPECT_THAT(Texts(r), ElementsAre("1,234,567"));
    EXPECT_LT(r.fontSize, 40);
    EXPECT_TRUE(TextLayout::Wrap(*body, "1,234,567", 40, 1, box.x, true).cutWords) << "at the largest size it is cut";
}

TEST_F(TextLayoutTest, BestFitThatCannotFitTakesTheSmallestSize) {
    // Even one line at the minimum size is 20 high in a box of 10, so no size can fit.
    const TextLayout::Result r = TextLayout::BestFit(*body, "WWWWWWWW WWWWWWWW", 20, 80, 1, {30, 10}, true);
    EXPECT_FALSE(r.fits);
    EXPECT_FLOAT_EQ(r.fontSize, 20);
}

TEST_F(TextLayoutTest, ALabelLaysOutAgainWhenItsTextOrBoxChanges) {
    GameObject* object = ActiveScene().CreateGameObject("Label");
    auto* label = object->AddComponent<Text>();
    label->fontSize = 40;
    label->SetText("drop the balls into the cup");
    const UIRect wide{{0, 0}, {Width("drop the balls into the cup", 40) + 1, 100}};
    EXPECT_EQ(label->LayoutFor(wide).lines.size(), 1u);
    const UIRect narrow{{0, 0}, {Width("drop the balls", 40) + 1, 100}};
    // Only the box has changed since the last call; after the next SetText only the string has.
    // Each kind of change must therefore refresh the layout by itself.
    EXPECT_EQ(label->LayoutFor(narrow).lines.size(), 2u);
    label->SetText("cup");
    EXPECT_EQ(label->LayoutFor(narrow).lines.size(), 1u);
}

struct ScriptCase {
    const char* name;
    FontStyle style;
    uint32_t codepoint;
};
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class OtherScripts : public TextLayoutTest, public testing::WithParamInterface<ScriptCase> {};

// The missing-glyph box sits at one place in the atlas; a real glyph elsewhere, with ink.
TEST_P(OtherScripts, RenderAsLettersNotBoxes) {
    const ScriptCase& c = GetParam();
    Font* face = UIFonts::Get(c.style);
    ASSERT_NE(face, nullptr);
    // Held by value, so it does not depend on what the next GetGlyph does to the face's stored
    // glyphs.
    const Font::Glyph box = face->GetGlyph(0x10FFFD);  // a private-use point no face has
    const Font::Glyph& glyph = face->GetGlyph(c.codepoint);
    // A blank glyph could also differ from the box in its atlas place, so the width is checked as
    // well.
    EXPECT_GT(glyph.size.x, 0.0f);
    EXPECT_NE(glyph.uvMin, box.uvMin) << "U+" << std::hex << c.codepoint << " came out as the missing-glyph box";
}

INSTANTIATE_TEST_SUITE_P(Cases, OtherScripts,
                         testing::Values(ScriptCase{"CyrillicInTheBodyFaceFromTheFallback", FontStyle::Body, 0x416},
                                         ScriptCase{"CyrillicInTheDisplayFace", FontStyle::Display, 0x44F},
                                         ScriptCase{"GermanSharpS", FontStyle::Body, 0xDF},
                                         ScriptCase{"SpanishEnye", FontStyle::Display, 0xF1},
                                         ScriptCase{"SettingsIcon", FontStyle::Icon, 0xe8b8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextLayoutTest, EveryNamedIconIsInTheShippedIconFont) {
    RegisterUITypes();
    Font* icons = UIFonts::Get(FontStyle::Icon);
    ASSERT_NE(icons, nullptr);
    const auto named = IconSet::All();
    // With an empty map the loop below would check nothing and still pass.
    ASSERT_FALSE(named.empty()) << "the game's icon map names the icons";
    for (const auto& [name, codepoint] : named) EXPECT_TRUE(icons->HasGlyph(codepoint)) << name;
}

TEST_F(TextLayoutTest, TheBodyFaceItselfLacksCyrillicSoTheFallbackMatters) {
    // Loads the file directly instead of through UIFonts, so no fallback can answer for it. This
    // gives the Cyrillic body case above its meaning: 0x416 is drawn there although this file
    // lacks it.
    const auto bodyAlone = Font::Load(std::filesystem::path(GF_TEST_ASSETS) / UIFonts::FaceOf(FontStyle::Body)->file);
    ASSERT_NE(bodyAlone, nullptr);
    EXPECT_FALSE(bodyAlone->HasGlyph(0x416));
    // Shows that the face does hold letters, so the missing Cyrillic is not just an empty font.
    EXPECT_TRUE(bodyAlone->HasGlyph('A'));
}

}  // namespace
