// The game's own screens in a right-to-left language: loaded from the main scene as a player
// starts the game, each screen's off-centre controls sit on the other side of the screen in
// Arabic and where they were designed in English (read from their laid-out rectangles), centred
// ones stay, and the way back is drawn pointing right.
#include "app/GameSystems.h"
#include "app/GameTypes.h"
#include "engine/platform/FixedLocaleProvider.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Icon.h"
#include "engine/ui/RectTransform.h"
#include "game/localization/LocalizationManager.h"
#include "game/persistence/Prefs.h"
#include "game/ui/panels/Panel.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <map>

namespace {

class RightToLeftScreens : public testing_support::RuntimeFixture {
protected:
    // The types have to be registered before a test loads the scene file, which creates its
    // components from them.
    RightToLeftScreens() { gatefall::RegisterAllTypes(); }
    // Preferences are replaced as well as the language, so all three static states are put back.
    ~RightToLeftScreens() override {
        LocalizationManager::Reset();
        engine::LocaleProvider::Use(nullptr);
        Prefs::UseStore(nullptr);
    }

    // Starts the game in `language` with every screen shown at once; each listed control's
    // centre, in pixels from the middle of its screen.
    std::map<std::string, float> Offsets(const std::string& language, const std::vector<std::string>& controls) {
        // Each call starts a fresh runtime, so pointers and references into the scene of an
        // earlier call must not be used after it.
        RestartWithAssets(GF_TEST_ASSETS);
        gatefall::AddGameSystems(Rt());
        // A new store in memory keeps settings saved by an earlier run or call from affecting this
        // one. It is set, like the provider, before the manager is reset and the scene loaded.
        Prefs::UseStore(std::make_shared<engine::MemoryPrefsStore>());
        engine::LocaleProvider::Use(std::make_shared<engine::FixedLocaleProvider>(language));
        LocalizationManager::Reset();
        Rt().LoadScene("scenes/main.json");
        Frames(2);
        for (const std::string& control : controls) Show(control);
        // Showing a control changes what is active, so frames have to pass before its rectangle is
        // read; the two frames above do the same for the freshly loaded scene.
        Frames(2);
        std::map<std::string, float> offsets;
        for (const std::string& control : controls) {
            const engine::GameObject* object = ActiveScene().Find(control);
            // Paths begin with "UI/", whose slash is at index 2, so a search from 3 finds the one
            // after the screen's name. For "UI/Level/Back" that is index 8, which gives
            // "UI/Level".
            const engine::GameObject* screen = ActiveScene().Find(control.substr(0, control.find('/', 3)));
            // A fatal assertion cannot be used in a function that returns a value, so a missing
            // control is reported here and then left out of the map, and the caller has to allow
            // for that.
            EXPECT_NE(object, nullptr) << control;
            if (!object || !screen) continue;
            // Subtracting the screen's own centre leaves a signed distance: negative is left of
            // the middle and positive is right of it.
            offsets[control] = object->GetComponent<engine::RectTransform>()->ScreenCenter().x -
                               screen->GetComponent<engine::RectTransform>()->ScreenCenter().x;
        }
        return offsets;
    }
    // The control's screen shown, and everything between them active.
    void Show(const std::string& path) {
        const size_t screenEnd = path.find('/', 3);
        if (engine::GameObject* screen = ActiveScene().Find(path.substr(0, screenEnd))) {
            // A screen with a Panel is opened through it; one without is simply activated.
            if (auto* panel = screen->GetComponent<Panel>()) panel->Show(false);
            else screen->SetActive(true);
        }
        // Each longer prefix below the screen is activated in turn. For
        // "UI/Settings/Music/Switch/On/Knob" these are Music, Switch and On, and the knob itself
        // follows after the loop.
        for (size_t end = path.find('/', screenEnd + 1); end != std::string::npos; end = path.find('/', end + 1))
            if (engine::GameObject* above = ActiveScene().Find(path.substr(0, end))) above->SetActive(true);
        if (engine::GameObject* object = ActiveScene().Find(path)) object->SetActive(true);
    }
    // The atlas x of the first corner of the icon as its canvas draws it now.
    float IconAtlasX(const std::string& path) {
        auto* icon = ActiveScene().Find(path)->GetComponent<engine::Icon>();
        auto* canvas = ActiveScene().Find("UI")->GetComponent<engine::Canvas>();
        engine::DrawList list;
        // The icon is drawn alone into its own list, with the transform, rectangle and reading
        // direction its canvas holds for it. If the canvas does not list the icon, nothing is
        // drawn and the check below fails.
        for (const engine::Canvas::Element& e : canvas->Elements())
            if (e.graphic == icon) icon->Draw(list, {e.toScreen, e.rect, 1.0f, e.pixelsPerUnit, e.displacement, e.rightToLeft});
        EXPECT_FALSE(list.Vertices().empty()) << path << " is drawn";
        // The check above does not end the function, so the empty list is handled here before the
        // first vertex is read.
        return list.Vertices().empty() ? 0.0f : list.Vertices()[0].local.x;
    }
};

// The flag describes the control against its whole screen, not its parent: the Play button is
// centred, but the icon inside it is not.
struct Control {
    const char* path;
    bool offCentre;  // false: centred on its screen in every language
};

TEST_F(RightToLeftScreens, OffCentreControlsSwapSidesInArabicAndNotInEnglish) {
    const Control controls[] = {
        {"UI/Level/Back", true},
        {"UI/Level/LevelNumber", true},
        {"UI/Level/Progress", true},
        {"UI/Level/Score", true},
        {"UI/Level/Score/Ball", true},
        {"UI/Home/Coins", true},
        {"UI/Home/Coins/Coin", true},
        {"UI/Home/Settings", true},
        {"UI/Home/Collection", true},
        {"UI/Home/Play", false},
        {"UI/Home/Play/Icon", true},
        {"UI/Settings/Music/Icon", true},
        {"UI/Settings/Music/Label", true},
        {"UI/Settings/Music/Switch", true},
        {"UI/Settings/Music/Switch/On/Knob", true},
        {"UI/Settings/PolicyLink", true},
        {"UI/Settings/TermsLink", true},
        {"UI/Settings/Social/Twitter", true},
        {"UI/Settings/Close", false},
        {"UI/Summary/Card/Earned/Coin", true},
        {"UI/Summary/Card/RewardProgress/Gift", true},
        {"UI/Summary/Card/RewardProgress/Bar", true},
        {"UI/Summary/Card/Title", false},
        {"UI/Summary/Balance", true},
        {"UI/Reward/Card/Badge", false},
        {"UI/Summary/Card/Earned/Amount", true},
        {"UI/Policy/TermsLink", true},
        {"UI/Revive/Buttons/Close", true},
        {"UI/Revive/Buttons/Currency/Icon", true},
        {"UI/Collection/Card/Coins", true},
        {"UI/Collection/Card/Close", true},
        {"UI/Collection/Card/Tabs/Currency", true},
        {"UI/Rating/Card/Stars/Slot0", true},
        {"UI/Developer/LevelSelect/Label", true},
        {"UI/Developer/ScreenEffects/Switch", true},
        {"UI/UnlockToast/Icon", true},
    };
    std::vector<std::string> paths;
    for (const Control& c : controls) paths.push_back(c.path);
    const std::map<std::string, float> english = Offsets("English", paths);
    const std::map<std::string, float> arabic = Offsets("Arabic", paths);
    for (const Control& c : controls) {
        SCOPED_TRACE(c.path);
        // The missing control has already failed the test inside Offsets; skipping it lets the
        // others still be compared and keeps at() from throwing.
        if (!english.count(c.path) || !arabic.count(c.path)) continue;  // reported above
        const float designed = english.at(c.path), mirrored = arabic.at(c.path);
        if (c.offCentre) {
            // Without this minimum a control near the middle would pass the next check without
            // moving, since 0 and -0 are equal. With it, a control designed at -300 has to land
            // within half a pixel of 300.
            EXPECT_GT(std::abs(designed), 10.0f) << "off centre as designed";
            EXPECT_NEAR(mirrored, -designed, 0.5f) << "on the other side in Arabic";
        } else {
            EXPECT_NEAR(designed, 0.0f, 0.5f);
            EXPECT_NEAR(mirrored, 0.0f, 0.5f);
        }
    }
}

// An icon drawn mirrored begins at the other side of its atlas picture, so the first corner's
// atlas x tells whether it was turned.
TEST_F(RightToLeftScreens, TheWayBackPointsRightInArabicAndAPlaySignDoesNotTurn) {
    const std::vector<std::string> icons = {"UI/Level/Back/Icon", "UI/Home/Play/Icon"};
    // Called only to start the game in this language with the icons shown; the offsets are not
    // used. The English values must be read before the second call replaces the scene.
    Offsets("English", icons);
    const float backEnglish = IconAtlasX(icons[0]), playEnglish = IconAtlasX(icons[1]);
    Offsets("Arabic", icons);
    EXPECT_NE(IconAtlasX(icons[0]), backEnglish);
    EXPECT_EQ(IconAtlasX(icons[1]), playEnglish);
}

}  // namespace
