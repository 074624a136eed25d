// The font set: game data naming each face's file and its fallback chain. A bad set is rejected
// naming the file and the place, a missing font of a chain stops the start naming the file and
// the label that needs it, and a script's font that is not there yet is only a warning.
#include "engine/core/AssetStore.h"
#include "engine/core/Errors.h"
#include "engine/render/Font.h"
#include "engine/ui/FontSet.h"
#include "engine/ui/UIFonts.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace engine;
using testing::HasSubstr;

namespace {

struct BadSetCase {
    const char* name;
    const char* faces;  // the "faces" array
    const char* message;
};
void PrintTo(const BadSetCase& c, std::ostream* os) { *os << c.name; }

class BadFontSets : public testing::TestWithParam<BadSetCase> {};

TEST_P(BadFontSets, AreRejectedNamingThePlace) {
    testing_support::TempFolder folder;
    folder.Write("fonts/font-set.json", std::string(R"({"type": "FontSet", "fields": {"faces": )") + GetParam().faces + "}}");
    TypeRegistry::Add<FontSet>();
    AssetStore assets(folder.Path());
    try {
        assets.Load<FontSet>("fonts/font-set.json");
        FAIL() << "the set loaded";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr(GetParam().message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadFontSets,
    testing::Values(BadSetCase{"FaceWithoutFile", R"([{"style": "Body"}])", "fields.faces[0].file: names no font file"},
                    BadSetCase{"StyleTwice", R"([{"style": "Body", "file": "a.ttf"}, {"style": "Body", "file": "b.ttf"}])",
                               "fields.faces[1].style: the face Body is given twice (also faces[0])"},
                    BadSetCase{"FileOfTwoFaces", R"([{"style": "Body", "file": "a.ttf"}, {"style": "Display", "file": "a.ttf"}])",
                               "fields.faces[1].file: \"a.ttf\" is already the font of faces[0]"},
                    BadSetCase{"UnknownStyle", R"([{"style": "Italic", "file": "a.ttf"}])", "fields.faces[0].style"}),
    [](const auto& info) { return std::string(info.param.name); });

class FontChains : public testing_support::RuntimeFixture {
protected:
    // A game folder with the shipped body and fallback fonts and a set written for the case.
    void UseSet(const std::string& faces) {
        for (const char* font : {"fonts/Quicksand-Bold.ttf", "fonts/NotoSans-Bold.ttf"}) {
            std::filesystem::create_directories(folder.Path() / "fonts");
            std::filesystem::copy_file(std::filesystem::path(GF_TEST_ASSETS) / font, folder.Path() / font,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        folder.Write("fonts/font-set.json", R"({"type": "FontSet", "fields": {"faces": )" + faces + "}}");
        RestartWithAssets(folder.Path());
    }
    testing_support::TempFolder folder;
};

TEST_F(FontChains, AMissingFontOfAChainStopsTheStartNamingItAndItsUser) {
    UseSet(R"([{"style": "Body", "file": "fonts/Quicksand-Bold.ttf", "fallbacks": ["fonts/NotoSans-Bold.ttf", "fonts/Gone.ttf"]}])");
    try {
        UIFonts::Require(FontStyle::Body, "UI/Home/Title");
        FAIL() << "a missing fallback was accepted";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("fonts/Gone.ttf: the font is missing (needed by the text of \"UI/Home/Title\""));
    }
    EXPECT_THROW(UIFonts::Require(FontStyle::Display, "UI/Home/Play"), ContentError) << "the set has no Display face";
}

TEST_F(FontChains, AScriptFontNotThereYetIsAWarningAndTheRestOfTheChainWorks) {
    UseSet(R"([{"style": "Body", "file": "fonts/Quicksand-Bold.ttf", "fallbacks": ["fonts/NotoSans-Bold.ttf"],
                "scriptFallbacks": ["fonts/NotoSansArabic-Bold.ttf"]}])");
    testing_support::LogCapture log;
    EXPECT_NO_THROW(UIFonts::Require(FontStyle::Body, "UI/Home/Title"));
    Font* body = UIFonts::Get(FontStyle::Body);
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(log.Contains("fonts/NotoSansArabic-Bold.ttf is not there (yet)", LogLevel::Warning));
    EXPECT_NE(body->FontFor(0x416), nullptr) << "Cyrillic from the fallback";
    EXPECT_EQ(body->FontFor(0x628), nullptr) << "Arabic has no font yet";
    EXPECT_THAT(UIFonts::Missing(FontStyle::Body, "Ж ب ب"), testing::ElementsAre(0x628u));
}

}  // namespace
