// Text for labels: UTF-8 decoding that never drops text silently, and the font atlas.
#include "engine/render/Font.h"
#include "engine/render/Utf8.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

TEST(Utf8Test, DecodesAndReplacesBadSequences) {
    // A bad sequence costs one replacement per byte, and decoding resumes at the very next byte,
    // so the z after a stray byte survives. C3 9C is valid: 3 * 64 + 0x1C = 0xDC. C0 AF would
    // spell a slash in two bytes and ED A0 80 would be U+D800; UTF-8 allows neither.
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
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::Decode(c.text), c.expected) << c.what;
        EXPECT_EQ(Utf8::Decode(Utf8::Sanitized(c.text)), c.expected) << c.what << ": the same characters, each bad byte as U+FFFD";
    }
    // One bad byte becomes the three bytes of U+FFFD, so a repaired text can be longer than its
    // source: 3 bytes grow to 5 here.
    EXPECT_EQ(Utf8::Sanitized("a\x80z"), "a\xEF\xBF\xBDz");
    EXPECT_EQ(Utf8::Sanitized("\xC3\x9C\xEF\xBF\xBD"), "\xC3\x9C\xEF\xBF\xBD") << "valid text is kept";
}

TEST(FontTest, DefaultFontRasterisesGlyphsOnFirstUse) {
    Font* font = Font::Default();
    ASSERT_NE(font, nullptr) << "fonts-dejavu-core provides DejaVu Sans Bold";
    EXPECT_GT(font->Ascent(), 0);
    EXPECT_LT(font->Descent(), 0);
    // The descent is negative, so subtracting it adds the part below the baseline. The metrics are
    // in ems, not pixels.
    EXPECT_NEAR(font->Ascent() - font->Descent(), 1.0f, 1e-3) << "one em is one line";

    // The version rises when a glyph is added to the atlas. The check needs a character that has
    // not been asked of this font earlier, or the number would stay the same.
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
    // U+E123 lies in Unicode's private use area, where no standard character is assigned.
    EXPECT_GT(font->GetGlyph(0xE123).size.x, 0) << "a character the font lacks shows its box";
}

TEST(FontTest, WidthGrowsWithTheText) {
    Font* font = Font::Default();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->MeasureWidth(""), 0);
    EXPECT_LT(font->MeasureWidth("1 / 3"), font->MeasureWidth("1 / 30"));
    // Kerning applies once per neighbouring pair, on top of the two advances. The tolerance allows
    // for float rounding in the sum.
    EXPECT_NEAR(font->MeasureWidth("AB"), font->MeasureWidth("A") + font->MeasureWidth("B") + font->Kerning('A', 'B'), 1e-5);
}

TEST(FontTest, AMissingFileOrOneThatIsNoFontIsRejectedByName) {
    // The capture must exist before the loads, since their errors are logged during the calls.
    // Both failures return null instead of throwing, so the log is where the file's name is found.
    testing_support::LogCapture log;
    testing_support::TempFolder folder;
    const auto notAFont = folder.Write("notes.ttf", "these are not glyphs");
    EXPECT_EQ(Font::Load(folder.Path() / "missing.ttf"), nullptr);
    EXPECT_EQ(Font::Load(notAFont), nullptr);
    EXPECT_TRUE(log.Contains("missing.ttf", LogLevel::Error));
    EXPECT_TRUE(log.Contains("notes.ttf is not a TrueType font", LogLevel::Error));
}

}  // namespace

namespace {

// Each call loads a font of its own, so two loads of one file can be compared without sharing
// glyphs. The result is null when the file cannot be loaded, which callers must check.
std::unique_ptr<Font> LoadGameFont(const char* name) {
    return Font::Load(std::filesystem::path(GF_TEST_ASSETS) / "fonts" / name);
}

// Glyphs made ahead on worker threads are the glyphs made one by one, made once, fallbacks' too.
TEST(FontTest, PreparedGlyphsMatchThoseMadeOnFirstUse) {
    // The text mixes Cyrillic, accented Latin and digits, and repeats letters and spaces, so
    // Prepare is also given duplicates.
    const std::vector<uint32_t> text = Utf8::Decode("Играть: Play 123 ÄÖÜ ñ quick brown fox jumps");
    auto lazy = LoadGameFont("Quicksand-Bold.ttf");
    auto prepared = LoadGameFont("Quicksand-Bold.ttf");
    auto fallback = LoadGameFont("NotoSans-Bold.ttf");
    ASSERT_TRUE(lazy && prepared && fallback);
    prepared->SetFallbacks({fallback.get()});
    // HasGlyph speaks for the font's own file: it stays false here although a fallback that can
    // draw the letter is already set.
    ASSERT_FALSE(prepared->HasGlyph(0x418)) << "Cyrillic comes from the fallback";

    prepared->Prepare(text);
    // Read after Prepare, so a glyph that Prepare had left out would raise the version in the loop
    // below.
    const uint64_t afterPrepare = prepared->AtlasVersion();
    for (uint32_t c : text) EXPECT_GT(prepared->GetGlyph(c).advance, 0.0f) << "U+" << std::hex << c;
    EXPECT_EQ(prepared->AtlasVersion(), afterPrepare) << "every glyph, the fallback's too, was made ahead";

    // Samples the atlas at the middle of the glyph's box: uv 0.25 to 0.5 gives 0.375 of the
    // atlas's width. The pixels lie row by row, one value each. Sampling through each glyph's own
    // uv lets the two atlases place the same glyph differently.
    const auto texel = [](const Font::Glyph& g, const Font& f) {
        const glm::ivec2 at(glm::vec2((g.uvMin + g.uvMax) * 0.5f) * static_cast<float>(Font::kAtlasSize));
        return f.AtlasPixels()[static_cast<size_t>(at.y) * Font::kAtlasSize + at.x];
    };
    for (uint32_t c : text) {
        // The lazy font has no fallbacks, so the Cyrillic letters have no counterpart to compare
        // with and are skipped.
        if (!lazy->HasGlyph(c)) continue;
        const Font::Glyph& ahead = prepared->GetGlyph(c);
        const Font::Glyph& onUse = lazy->GetGlyph(c);
        // Exact equality is meant, even for floats: both glyphs come from the same file, and
        // making them ahead must not change any metric.
        EXPECT_EQ(ahead.advance, onUse.advance) << "U+" << std::hex << c;
        EXPECT_EQ(ahead.offset, onUse.offset) << "U+" << std::hex << c;
        EXPECT_EQ(ahead.size, onUse.size) << "U+" << std::hex << c;
        // A space has no picture, so there is no texel of its own to compare.
        if (ahead.size.x > 0) EXPECT_EQ(texel(ahead, *prepared), texel(onUse, *lazy)) << "the same distance field at U+" << std::hex << c;
    }
}

}  // namespace
