// The control templates every screen instances: each loads with the game's theme, takes the
// theme's values, and a copy's own references lead into that copy.
#include "engine/core/AssetStore.h"
#include "engine/core/Template.h"
#include "engine/core/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITypes.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

namespace {

class ControlTemplatesTest : public testing_support::RuntimeFixture {
protected:
    ControlTemplatesTest() { engine::RegisterUITypes(); }
    engine::GameObject& Copy(const std::string& path) { return *engine::Instantiate(*Rt().Assets().LoadTemplate(path)); }
    glm::vec4 ThemeColor(const std::string& name) {
        const auto& themes = Rt().Assets().Themes();
        return themes.front()->color.at(name);
    }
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
    ASSERT_EQ(Rt().Assets().Themes().size(), 1u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        engine::GameObject& copy = Copy(c.file);
        const std::string path = c.graphic;
        engine::GameObject* shown = path == copy.Name() ? &copy : ActiveScene().Find(path);
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(shown->GetComponent<engine::Graphic>(), nullptr);
        EXPECT_EQ(shown->GetComponent<engine::Graphic>()->Color(), ThemeColor(c.color));
    }
}

TEST_F(ControlTemplatesTest, TwoSwitchRowsEachShowTheirOwnSwitch) {
    engine::GameObject& music = Copy("ui/controls/switch-row.json");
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

}  // namespace
