// Icon names come from the game's icon map asset: a scene's icon takes the map's code point and
// whether it points along the reading direction, and a name the map lacks, a map that is missing
// or twice there, a code point that is no code point or a directional icon the map lacks is named
// with its file and place.
#include "engine/core/AssetStore.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Icon.h"
#include "engine/ui/IconSet.h"
#include "engine/ui/UITypes.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// The files exist before the runtime that reads them.
struct IconFiles {
    testing_support::TempFolder files;
};

class IconMapTest : public IconFiles, public testing_support::RuntimeFixture {
protected:
    IconMapTest() : RuntimeFixture(files.Path()) {
        RegisterUITypes();
        files.Write("look/icons.json", R"({"type": "IconMap", "fields": {"icons": {"star": "e838", "play": "E037"}, "directional": ["play"]}})");
    }
    std::string LoadError(const std::string& icon) {
        files.Write("scene.json", R"({"objects": [{"name": "A", "components": [{"type": "Icon", "fields": {"icon": ")" + icon + R"("}}]}]})");
        try {
            Rt().LoadScene("scene.json");
        } catch (const ContentError& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(IconMapTest, AnIconTakesTheCodePointTheMapGivesItsName) {
    ASSERT_EQ(LoadError("play"), "");
    EXPECT_EQ(ActiveScene().Find("A")->GetComponent<Icon>()->icon.name, "play");
    EXPECT_EQ(IconSet::Find("play"), 0xe037u);
    EXPECT_EQ(IconSet::Find("rocket"), std::nullopt);
    EXPECT_TRUE(IconSet::IsDirectional("play"));
    EXPECT_FALSE(IconSet::IsDirectional("star"));
    EXPECT_THAT(IconSet::All(), testing::ElementsAre(std::pair<std::string, uint32_t>{"play", 0xe037},
                                                     std::pair<std::string, uint32_t>{"star", 0xe838}));
    EXPECT_EQ(LoadError(""), "") << "an empty name is no icon, and needs no map";
}

struct IconBadCase {
    const char* name;
    const char* file;  // changed before the scene loads: "" none
    const char* text;  // its new text; null: the file is removed
    const char* message;
};
void PrintTo(const IconBadCase& c, std::ostream* os) { *os << c.name; }

class IconMapErrors : public IconMapTest, public testing::WithParamInterface<IconBadCase> {};

TEST_P(IconMapErrors, NameTheFileThePlaceAndTheFix) {
    if (*GetParam().file && GetParam().text) files.Write(GetParam().file, GetParam().text);
    if (*GetParam().file && !GetParam().text) std::filesystem::remove(files.Path() / GetParam().file);
    EXPECT_THAT(LoadError("rocket"), testing::HasSubstr(GetParam().message));
    EXPECT_EQ(ActiveScene().ObjectCount(), 0u) << "nothing of a bad file stays";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IconMapErrors,
    testing::Values(
        IconBadCase{"UnknownName", "", nullptr,
                    "scene.json: objects[0].components[0].fields.icon: unknown icon \"rocket\" (not in look/icons.json); the icons are play, star"},
        IconBadCase{"NoMap", "look/icons.json", nullptr, "fields.icon: names an icon, but the assets hold no IconMap"},
        IconBadCase{"TwoMaps", "more/icons.json", R"({"type": "IconMap", "fields": {"icons": {}}})",
                    "fields.icon: names an icon, but the assets hold two IconMaps (look/icons.json, more/icons.json); keep one"},
        IconBadCase{"NotACodePoint", "look/icons.json", R"({"type": "IconMap", "fields": {"icons": {"star": "star"}}})",
                    "look/icons.json: fields.icons.star: expected a code point as 4 to 6 hexadecimal digits (\"e8b8\"), found \"star\""},
        IconBadCase{"DirectionalIconNotInTheMap", "look/icons.json",
                    R"({"type": "IconMap", "fields": {"icons": {"star": "e838"}, "directional": ["star", "back"]}})",
                    "look/icons.json: fields.directional[1]: \"back\" is not one of the icons"},
        IconBadCase{"BeyondUnicode", "look/icons.json", R"({"type": "IconMap", "fields": {"icons": {"star": "110000"}}})",
                    "fields.icons.star: expected a code point"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
