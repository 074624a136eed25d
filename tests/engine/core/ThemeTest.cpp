// Theme names in scene and template fields: what they stand for once loaded, how an instance
// names other values than its template, and the messages for names that lead nowhere.
#include "engine/core/AssetStore.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/References.h"
#include "engine/core/Runtime.h"
#include "engine/core/Theme.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// Writes a theme, a template and scenes into a temporary folder, loads them through the runtime
// and looks at either the values that reach a component or the message of the failed load. The
// component has a colour, a number, a vector, a list and a text, so that theme names are tried in
// fields of different kinds. LoadError writes and loads a scene, and SwatchOf then reads the
// result from the active scene.
class Swatch : public Component {
    GF_TYPE(Swatch, Component)
public:
    glm::vec4 color{0.0f};
    float size = 0.0f;
    glm::vec2 offset{0.0f};
    std::vector<glm::vec4> stops;
    std::string caption;
    static void DeclareFields(Fields<Swatch>& f) {
        f("color", &Swatch::color)("size", &Swatch::size)("offset", &Swatch::offset)("stops", &Swatch::stops)
         ("caption", &Swatch::caption);
    }
};

// A name follows the nesting below "fields", one part for each level: "@size.title" leads to 96,
// and "@shadow.raised.offset" goes one level deeper, to [0, -12].
const char* kTheme = R"({"type": "Theme", "fields": {
    "color": {"accent": [0.25, 0.5, 0.75, 1], "ink": [0.1, 0.1, 0.2, 1]},
    "size": {"title": 96},
    "radius": {"pill": 50},
    "shadow": {"raised": {"color": [0, 0, 0, 0.5], "offset": [0, -12]}}}})";

// The files exist before the runtime that reads them.
struct ThemeFiles {
    testing_support::TempFolder files;
};

// Bases are constructed in the order listed, so ThemeFiles must stay first: its folder has to
// exist when files.Path() is passed to RuntimeFixture. As a member of this class the folder would
// be constructed only after that base. Destruction runs the other way, so the folder also outlives
// the runtime.
class ThemeTest : public ThemeFiles, public testing_support::RuntimeFixture {
protected:
    ThemeTest() : RuntimeFixture(files.Path()) {
        RegisterCoreTypes();
        // The scenes and the template name this type in their "type" members, so it is registered
        // before a test loads one.
        TypeRegistry::Add<Swatch>();
        files.Write("ui/theme.json", kTheme);
        // The template holds theme names instead of plain values, so an instance can be checked
        // both for the names it keeps and for the one it replaces.
        files.Write("chip.json", R"({"root": {"name": "Chip", "components": [{"type": "Swatch", "fields": {
            "color": "@color.accent", "size": "@size.title"}}]}})");
    }
    // Gives the message of the ContentError, or an empty text when the scene loads. Each call
    // overwrites scene.json, and an exception of another type passes through and fails the test.
    std::string LoadError(const std::string& text) {
        files.Write("scene.json", text);
        try {
            Rt().LoadScene("scene.json");
        } catch (const ContentError& error) {
            return error.what();
        }
        return "";
    }
    // The path must lead to an object that has a Swatch, so call this only after a load that
    // succeeded.
    const Swatch& SwatchOf(const char* path) { return *ActiveScene().Find(path)->GetComponent<Swatch>(); }
};

TEST_F(ThemeTest, NamesStandForTheThemesValuesInFieldsListsAndInstances) {
    // An ASSERT, because the lines below dereference objects that exist only if the scene loaded;
    // on failure it prints the load's message.
    ASSERT_EQ(LoadError(R"({"objects": [
        {"name": "A", "components": [{"type": "Swatch", "fields": {"color": "@color.ink", "size": "@radius.pill",
            "offset": "@shadow.raised.offset", "stops": ["@color.accent", [1, 0, 0, 1], "@shadow.raised.color"],
            "caption": "@@home"}}]},
        {"name": "Plain", "template": "chip.json"},
        {"name": "Changed", "template": "chip.json", "components": [{"type": "Swatch", "fields": {"color": "@color.ink"}}]}]})"),
              "");
    const Swatch& a = SwatchOf("A");
    EXPECT_EQ(a.color, glm::vec4(0.1f, 0.1f, 0.2f, 1));
    EXPECT_EQ(a.size, 50.0f);
    EXPECT_EQ(a.offset, glm::vec2(0, -12));
    // Names and plain values may be mixed in one list, and each entry keeps its place.
    EXPECT_THAT(a.stops, testing::ElementsAre(glm::vec4(0.25f, 0.5f, 0.75f, 1), glm::vec4(1, 0, 0, 1), glm::vec4(0, 0, 0, 0.5f)));
    EXPECT_EQ(a.caption, "@home") << "a doubled @ writes a text that starts with one";

    EXPECT_EQ(SwatchOf("Plain").color, glm::vec4(0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(SwatchOf("Changed").color, glm::vec4(0.1f, 0.1f, 0.2f, 1)) << "the instance names another colour";
    EXPECT_EQ(SwatchOf("Changed").size, 96.0f) << "what the instance leaves keeps the template's name";
}

struct ThemeBadCase {
    const char* name;
    std::string fields;
    const char* message;
};
void PrintTo(const ThemeBadCase& c, std::ostream* os) { *os << c.name; }

// ThemeTest is already a test fixture, so only the parameter interface is added here;
// TestWithParam would bring in a second testing::Test base.
class ThemeErrors : public ThemeTest, public testing::WithParamInterface<ThemeBadCase> {};

TEST_P(ThemeErrors, NameTheFileTheFieldAndTheName) {
    // The parameter is pasted in as the whole value of "fields", so it must be a complete JSON
    // object. With one object and one component, the paths in the messages begin with
    // objects[0].components[0].fields.
    const std::string message =
        LoadError(R"({"objects": [{"name": "A", "components": [{"type": "Swatch", "fields": )" + GetParam().fields + "}]}]}");
    EXPECT_THAT(message, testing::HasSubstr(GetParam().message));
    EXPECT_EQ(ActiveScene().ObjectCount(), 0u) << "nothing of a bad file stays";
}

// A name that ends at a group, such as "@shadow.raised" or "@color", is as unknown as a misspelt
// one. In ColourIntoNumber the name itself is found and the field's type check fails afterwards,
// which is why that message shows the four numbers and not the name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThemeErrors,
    testing::Values(
        ThemeBadCase{"UnknownName", R"({"color": "@color.acent"})",
                     "scene.json: objects[0].components[0].fields.color: unknown theme name \"@color.acent\" (not in ui/theme.json)"},
        ThemeBadCase{"UnknownSection", R"({"size": "@sizes.title"})", "fields.size: unknown theme name \"@sizes.title\""},
        ThemeBadCase{"WholeShadow", R"({"color": "@shadow.raised"})", "fields.color: unknown theme name \"@shadow.raised\""},
        ThemeBadCase{"WholeSection", R"({"color": "@color"})", "fields.color: unknown theme name \"@color\""},
        ThemeBadCase{"NameInList", R"({"stops": [[1, 1, 1, 1], "@color.none"]})", "fields.stops[1]: unknown theme name \"@color.none\""},
        ThemeBadCase{"ColourIntoNumber", R"({"size": "@color.accent"})",
                     "fields.size: expected a number, found [0.25, 0.5, 0.75, 1.0]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThemeTest, AStoreWithoutOneThemeIsNamedAtTheField) {
    const std::string scene = R"({"objects": [{"name": "A", "components": [{"type": "Swatch", "fields": {"color": "@color.ink"}}]}]})";
    // The constructor has already written ui/theme.json, so this makes two themes, and the message
    // is expected to list both paths.
    files.Write("more/theme.json", kTheme);
    EXPECT_THAT(LoadError(scene), testing::HasSubstr("scene.json: objects[0].components[0].fields.color: names a theme value, but the "
                                                      "assets hold two Themes (more/theme.json, ui/theme.json); keep one"));
    std::filesystem::remove(files.Path() / "more/theme.json");
    std::filesystem::remove(files.Path() / "ui/theme.json");
    // Cleared after both files are removed, so that the second load has to answer from the folder
    // as it is now and not from what the first one left in the store.
    Rt().Assets().Clear();
    EXPECT_THAT(LoadError(scene), testing::HasSubstr("fields.color: names a theme value, but the assets hold no Theme"));
}

TEST_F(ThemeTest, ABadNameInTheThemeIsNamedInItsFile) {
    // Replaces the constructor's theme before anything is loaded. The dot separates the parts of a
    // name, so a key "ink.dark" could not be told from "dark" inside "ink". The scene asks only
    // for "@color.ink", yet the error is expected to point at the theme file.
    files.Write("ui/theme.json", R"({"type": "Theme", "fields": {"color": {"ink.dark": [0, 0, 0, 1]}}})");
    EXPECT_THAT(LoadError(R"({"objects": [{"name": "A", "components": [{"type": "Swatch", "fields": {"color": "@color.ink"}}]}]})"),
                testing::HasSubstr("ui/theme.json: fields.color.ink.dark: a theme name must be non-empty, without '.'"));
}

}  // namespace
