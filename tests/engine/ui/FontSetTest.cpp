// The font set: game data naming each face's file and its fallback chain. A bad set is rejected
// naming the file and the place, a missing font of a chain stops the start naming the file and
// the label that needs it, and a script's font that is not there is only a warning. One that comes
// later (a browser page fetches it when a language needs it) joins the chain when it arrives, the
// labels that use the face lay out again, and they wait for it a second at most.
#include "engine/core/AssetStore.h"
#include "engine/core/Errors.h"
#include "engine/render/Font.h"
#include "engine/platform/LateFiles.h"
#include "engine/ui/FontSet.h"
#include "engine/ui/Text.h"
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
    // The body face with the Arabic font as its script fallback, which a page fetches when asked.
    void UseSetWithArabicComing() {
        folder.Write(LateFiles::kListFile, R"({"whenAsked": ["fonts/NotoSansArabic-Bold.ttf"]})");
        UseSet(R"([{"style": "Body", "file": "fonts/Quicksand-Bold.ttf", "fallbacks": ["fonts/NotoSans-Bold.ttf"],
                    "scriptFallbacks": ["fonts/NotoSansArabic-Bold.ttf"]}])");
    }
    // The font written into the asset folder, then announced, as the page does.
    void ArabicArrives() {
        std::filesystem::copy_file(std::filesystem::path(GF_TEST_ASSETS) / kArabic, folder.Path() / kArabic);
        LateFiles::Arrived(kArabic);
    }
    static constexpr const char* kArabic = "fonts/NotoSansArabic-Bold.ttf";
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

TEST_F(FontChains, AScriptFontThatIsNotThereIsAWarningAndTheRestOfTheChainWorks) {
    UseSet(R"([{"style": "Body", "file": "fonts/Quicksand-Bold.ttf", "fallbacks": ["fonts/NotoSans-Bold.ttf"],
                "scriptFallbacks": ["fonts/NotoSansArabic-Bold.ttf"]}])");
    testing_support::LogCapture log;
    EXPECT_NO_THROW(UIFonts::Require(FontStyle::Body, "UI/Home/Title"));
    Font* body = UIFonts::Get(FontStyle::Body);
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(log.Contains("fonts/NotoSansArabic-Bold.ttf is not there", LogLevel::Warning));
    EXPECT_NE(body->FontFor(0x416), nullptr) << "Cyrillic from the fallback";
    EXPECT_EQ(body->FontFor(0x628), nullptr) << "Arabic has no font yet";
    EXPECT_THAT(UIFonts::Missing(FontStyle::Body, "Ж ب ب"), testing::ElementsAre(0x628u));
}

TEST_F(FontChains, AScriptFontThatComesLaterJoinsTheChainAndTheLabelsLayOutAgain) {
    UseSetWithArabicComing();
    Text& label = *ActiveScene().CreateGameObject("Label")->AddComponent<Text>();
    label.text = "العب";  // "play"
    const UIRect rect{{0, 0}, {400, 100}};
    EXPECT_THAT(label.LayoutFor(rect).missing, testing::SizeIs(4)) << "no font draws Arabic yet";
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << "a font on its way is no missing font";
    EXPECT_FALSE(UIFonts::Waiting()) << "nobody has asked for it";

    EXPECT_THAT(UIFonts::FetchComing(FontStyle::Body, "العب"), testing::ElementsAre(kArabic));
    EXPECT_TRUE(UIFonts::Waiting()) << "the labels wait for the font asked for";
    Seconds(0.5f);
    EXPECT_TRUE(UIFonts::Waiting());
    ArabicArrives();
    EXPECT_FALSE(UIFonts::Waiting()) << "it came";
    const TextLayout::Result& relaid = label.LayoutFor(rect);
    EXPECT_THAT(relaid.missing, testing::IsEmpty()) << "the same text in the same rectangle is laid out again";
    ASSERT_EQ(relaid.lines.size(), 1u);
    EXPECT_TRUE(relaid.lines[0].rightToLeft);
    EXPECT_EQ(UIFonts::Get(FontStyle::Body)->FontFor(0x0639), UIFonts::Get(FontStyle::Body)->FontFor(0x0628))
        << "one font draws the Arabic letters";
    EXPECT_NE(UIFonts::Get(FontStyle::Body)->FontFor(0x0416), nullptr) << "and the fallbacks before it still draw theirs";
    EXPECT_THAT(UIFonts::FetchComing(FontStyle::Body, "العب"), testing::IsEmpty()) << "nothing is on its way any more";
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(FontChains, LabelsWaitASecondAtMostForAFontThatIsSlowToCome) {
    UseSetWithArabicComing();
    UIFonts::FetchComing(FontStyle::Body, "العب");
    Seconds(0.9f);
    EXPECT_TRUE(UIFonts::Waiting());
    Seconds(0.2f);
    EXPECT_FALSE(UIFonts::Waiting()) << "after a second the labels show what the fonts there draw";
    EXPECT_TRUE(log.Contains("fonts/NotoSansArabic-Bold.ttf not here within 1 s", LogLevel::Warning));
    ArabicArrives();
    EXPECT_NE(UIFonts::Get(FontStyle::Body)->FontFor(0x0628), nullptr) << "when it comes after all it still joins";
}

// Two scripts' fonts on their way: a text asks for the one that draws it when the build has said
// which characters each has, and for both when it has not (more to download, nothing missing).
struct ComingFontCase {
    const char* name;
    const char* text;
    bool characterList;
    std::vector<std::string> fetched;
};
void PrintTo(const ComingFontCase& c, std::ostream* os) { *os << c.name; }

class ComingFonts : public FontChains, public testing::WithParamInterface<ComingFontCase> {};

TEST_P(ComingFonts, ATextAsksForThoseThatMayDrawIt) {
    // The Japanese font has Cyrillic too, as IPAGothic has; the Cyrillic font comes first.
    folder.Write(LateFiles::kListFile,
                 R"({"whenAsked": ["fonts/NotoSans-Bold.ttf", "fonts/NotoSansArabic-Bold.ttf", "fonts/IPAGothic.ttf"]})");
    if (GetParam().characterList)
        folder.Write(UIFonts::kLateFontCharacters, R"({"fonts/NotoSans-Bold.ttf": [[32, 126], [1024, 1279]],
                                                        "fonts/NotoSansArabic-Bold.ttf": [[32, 64], [1536, 1791]],
                                                        "fonts/IPAGothic.ttf": [[1024, 1279], [12352, 12543], [19968, 40959]]})");
    UseSet(R"([{"style": "Body", "file": "fonts/Quicksand-Bold.ttf",
                "scriptFallbacks": ["fonts/NotoSans-Bold.ttf", "fonts/NotoSansArabic-Bold.ttf", "fonts/IPAGothic.ttf"]}])");
    std::filesystem::remove(folder.Path() / "fonts/NotoSans-Bold.ttf");  // on its way, as the others
    EXPECT_EQ(UIFonts::FetchComing(FontStyle::Body, GetParam().text), GetParam().fetched);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComingFonts,
    testing::Values(ComingFontCase{"Japanese", "プレイ", true, {"fonts/IPAGothic.ttf"}},
                    ComingFontCase{"Arabic", "العب 3", true, {"fonts/NotoSansArabic-Bold.ttf"}},
                    ComingFontCase{"Russian", "Играть", true, {"fonts/NotoSans-Bold.ttf"}},
                    ComingFontCase{"DrawnAlready", "Play", true, {}},
                    ComingFontCase{"WithoutTheList", "プレイ", false,
                                   {"fonts/NotoSans-Bold.ttf", "fonts/NotoSansArabic-Bold.ttf", "fonts/IPAGothic.ttf"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
