// The control templates every screen instances: each loads with the game's theme, takes the
// theme's values, and a copy's own references lead into that copy; no scene, screen or control
// writes a colour of its own.
#include "engine/core/AssetStore.h"
#include "engine/core/Template.h"
#include "engine/core/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITypes.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>

namespace {

class ControlTemplatesTest : public testing_support::RuntimeFixture {
protected:
    // The runtime base is already built here, and the types are registered before a test loads its
    // first template, whose components are of these types.
    ControlTemplatesTest() { engine::RegisterUITypes(); }
    engine::GameObject& Copy(const std::string& path) { return *engine::Instantiate(*Rt().Assets().LoadTemplate(path)); }
    // A colour name the theme does not hold makes at() throw, so a misspelt name fails the test
    // and is not compared with a default colour.
    glm::vec4 ThemeColor(const std::string& name) { return Rt().Assets().FindOnly<engine::Theme>()->color.at(name); }
};

TEST_F(ControlTemplatesTest, EachLoadsWithTheGamesThemeAndTakesItsValues) {
    struct Case {
        const char* file;
        const char* graphic;  // an object of the copy and the theme colour of its graphic
        const char* color;
    };
    const Case cases[] = {
        {"ui/controls/primary-button.json", "PrimaryButton", "green"},
        {"ui/controls/secondary-button.json", "SecondaryButton/Label", "inkSoft"},
        {"ui/controls/round-icon-button.json", "RoundIconButton", "blue"},
        {"ui/controls/switch-row.json", "SwitchRow/Switch/Off", "switchOff"},
        {"ui/controls/card.json", "Card", "white"},
        {"ui/controls/counter-pill.json", "CounterPill/Coin/Icon", "coinMark"},
    };
    // ThemeColor dereferences this same result for each case, so the test stops here if there is
    // no theme.
    ASSERT_NE(Rt().Assets().FindOnly<engine::Theme>(), nullptr) << "the game's assets hold one theme";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        engine::GameObject& copy = Copy(c.file);
        const std::string path = c.graphic;
        // A path equal to the copy's name means the copy itself, as with "Card". Longer ones such
        // as "SecondaryButton/Label" are looked up in the scene, where earlier copies remain, so
        // the root names have to differ.
        engine::GameObject* shown = path == copy.Name() ? &copy : ActiveScene().Find(path);
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(shown->GetComponent<engine::Graphic>(), nullptr);
        EXPECT_EQ(shown->GetComponent<engine::Graphic>()->Color(), ThemeColor(c.color));
    }
}

TEST_F(ControlTemplatesTest, TwoSwitchRowsEachShowTheirOwnSwitch) {
    engine::GameObject& music = Copy("ui/controls/switch-row.json");
    // Renamed before the second copy is made. With equal names both rows would give the path
    // "SwitchRow/Switch/On", and a reference leading into the wrong copy would go unnoticed.
    music.SetName("Music");
    engine::GameObject& sound = Copy("ui/controls/switch-row.json");
    sound.SetName("Sound");
    for (engine::GameObject* row : {&music, &sound}) {
        const engine::Toggle& toggle = *row->GetComponent<engine::Toggle>();
        ASSERT_NE(toggle.graphic.Get(), nullptr);
        EXPECT_EQ(toggle.graphic->Path(), row->Name() + "/Switch/On");
        EXPECT_EQ(toggle.offGraphic->Path(), row->Name() + "/Switch/Off");
    }
}

// Every colour field ("color", "shadowColor", "pressedColor", ...) names a theme colour, so that a
// designer changes it in one place.
TEST_F(ControlTemplatesTest, ScenesScreensAndControlsNameEveryColourInTheTheme) {
    // Findings are collected and checked once at the end, so a failure lists every literal colour
    // and not just the first.
    std::vector<std::string> literals;
    std::string file;
    // A std::function, because the lambda has to call itself. The argument at grows on the way
    // down: key "color" in the third element of "objects" is reported as "objects[2].color".
    std::function<void(const engine::Json&, const std::string&)> walk = [&](const engine::Json& value, const std::string& at) {
        if (value.is_object()) {
            for (const auto& [key, item] : value.items()) {
                const std::string place = at.empty() ? key : at + "." + key;
                // Leaving out the first letter matches both "color" and "shadowColor". An array is
                // a colour written out in numbers, while a string such as "@color.green" passes.
                if (key.find("olor") != std::string::npos && item.is_array()) literals.push_back(file + ": " + place);
                walk(item, place);
            }
        } else if (value.is_array()) {
            for (size_t i = 0; i < value.size(); ++i) walk(value[i], at + "[" + std::to_string(i) + "]");
        }
    };
    size_t files = 0;
    for (const char* folder : {"scenes", "screens", "ui/controls"})
        for (const std::string& path : Rt().Assets().List(folder, ".json")) {
            // The walk reads file by reference, so it is set before each call.
            file = path;
            walk(Rt().Assets().ReadJson(file), "");
            ++files;
        }
    // If the folders gave no files, the check below would pass without having looked at anything.
    EXPECT_GE(files, 3u) << "the game's scenes are among the files";
    EXPECT_THAT(literals, testing::IsEmpty()) << "write \"@color.<name>\" and add the colour to ui/theme.json";
}

// The demonstration scene shows the game's own screens, so that it cannot drift from the game.
TEST_F(ControlTemplatesTest, TheDemonstrationInstancesEveryScreenOfTheGame) {
    // Collects the template paths that begin with "screens/" at any depth; rfind with position 0
    // tests just the start of the string. The set keeps a screen used twice as one entry.
    auto screens = [&](const std::string& scene) {
        std::set<std::string> found;
        std::function<void(const engine::Json&)> walk = [&](const engine::Json& value) {
            if (value.is_object() && value.contains("template") && value["template"].is_string() &&
                value["template"].get<std::string>().rfind("screens/", 0) == 0)
                found.insert(value["template"].get<std::string>());
            if (value.is_structured())
                for (const auto& item : value) walk(item);
        };
        walk(Rt().Assets().ReadJson(scene));
        return found;
    };
    const std::set<std::string> game = screens("scenes/main.json"), demonstration = screens("scenes/demo.json");
    // An empty set would leave nothing missing, so one known screen proves that the search finds
    // them.
    EXPECT_THAT(game, testing::Contains("screens/home.json"));
    std::vector<std::string> missing;
    // Both inputs must be sorted, which std::set ensures. The difference goes one way: the
    // demonstration may hold screens that the game's scene does not.
    std::set_difference(game.begin(), game.end(), demonstration.begin(), demonstration.end(), std::back_inserter(missing));
    EXPECT_THAT(missing, testing::IsEmpty()) << "instance them in scenes/demo.json too";
}

}  // namespace
