// Text for labels: UTF-8 decoding that never drops text silently, and the font atlas.
#include "engine/render/Font.h"
#include "engine/render/Utf8.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

TEST(Utf8Test, DecodesAndReplacesBadSequences) {
    const struct {
        const char* what;
        std::string text;
        std::vector<uint32_t> expected;
    } cases[] = {
        {"ascii", "X 2", {'X', ' ', '2'}},
        {"two, three and four bytes", "\xC3\x9C\xE2\x82\xAC\xF0\x9F\x98\x80", {0xDC, 0x20AC, 0x1F600}},
        {"stray continuation byte", "a\x80z", {'a', Utf8::kReplacement, 'z'}},
        {"cut-off sequence at the end", "a\xE2\x82", {'a', Utf8::kReplacement, Utf8::kReplacement}},
        {"over-long form", "\xC0\xAF", {Utf8::kReplacement, Utf8::kReplacement}},
        {"surrogate", "\xED\xA0\x80", {Utf8::kReplacement, Utf8::kReplacement, Utf8::kReplacement}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8::Decode(c.text), c.expected) << c.what;
}

TEST(FontTest, DefaultFontRasterisesGlyphsOnFirstUse) {
    Font* font = Font::Default();
    ASSERT_NE(font, nullptr) << "fonts-dejavu-core provides DejaVu Sans Bold";
    EXPECT_GT(font->Ascent(), 0);
    EXPECT_LT(font->Descent(), 0);
    EXPECT_NEAR(font->Ascent() - font->Descent(), 1.0f, 1e-3) << "one em is one line";

    const uint64_t before = font->AtlasVersion();
    const Font::Glyph& x = font->GetGlyph(0x416);  // Cyrillic Zhe: any script the font has
    EXPECT_GT(font->AtlasVersion(), before);
    EXPECT_GT(x.size.x, 0);
    EXPECT_LT(x.uvMin.x, x.uvMax.x);
    const uint64_t after = font->AtlasVersion();
    font->GetGlyph(0x416);
    EXPECT_EQ(font->AtlasVersion(), after) << "a glyph is rasterised once";

    EXPECT_EQ(font->GetGlyph(' ').size.x, 0) << "a space has no picture";
    EXPECT_GT(font->GetGlyph(' ').advance, 0);
    EXPECT_GT(font->GetGlyph(0xE123).size.x, 0) << "a character the font lacks shows its box";
}

TEST(FontTest, WidthGrowsWithTheText) {
    Font* font = Font::Default();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->MeasureWidth(""), 0);
    EXPECT_LT(font->MeasureWidth("1 / 3"), font->MeasureWidth("1 / 30"));
    EXPECT_NEAR(font->MeasureWidth("AB"), font->MeasureWidth("A") + font->MeasureWidth("B") + font->Kerning('A', 'B'), 1e-5);
}

TEST(FontTest, AMissingFileOrOneThatIsNoFontIsRejectedByName) {
    testing_support::LogCapture log;
    testing_support::TempFolder folder;
    const auto notAFont = folder.Write("notes.ttf", "these are not glyphs");
    EXPECT_EQ(Font::Load(folder.Path() / "missing.ttf"), nullptr);
    EXPECT_EQ(Font::Load(notAFont), nullptr);
    EXPECT_TRUE(log.Contains("missing.ttf", LogLevel::Error));
    EXPECT_TRUE(log.Contains("notes.ttf is not a TrueType font", LogLevel::Error));
}

}  // namespace
