// The developer tools: the seven-press switch, what shows only in developer mode, the panel, the
// data reset, the ad network's debugger, the frame-rate display and the effects' tuning.
#include "engine/ads/AdMediationSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/devtools/AppLovinDebugButton.h"
#include "game/devtools/ClearPrefsButton.h"
#include "game/devtools/DeveloperModeToggle.h"
#include "game/devtools/DeveloperModeVisibility.h"
#include "game/devtools/DeveloperPanel.h"
#include "game/devtools/EditValues.h"
#include "game/devtools/FPSCounter.h"
#include "game/persistence/CurrencySavable.h"
#include "game/persistence/DeveloperModeSavable.h"
#include "game/persistence/GameSettings.h"
#include "game/rendering/MobilePostprocessingRendererFeature.h"
#include "tests/game/ads/ScriptedAdSdk.h"
#include "tests/game/ui/panels/PanelsFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Works the developer tools by button presses, events and saved values, and checks the saved mode,
// the objects shown, the log, the store and the effect's settings. Developer mode is one saved
// setting: the toggle flips it, the visibility component follows it and clearing the data resets
// it. Time passes in frames, 60 to the second, and both the press gaps and the expected frame
// rates rest on that. Helpers build a button together with the component under test and turn
// seconds into frames.
class DevtoolsTest : public panels_test::PanelsTest {
protected:
    // Looks the setting up on each call and keeps no pointer, so it can also be asked after the
    // data was wiped.
    static bool DeveloperMode() { return GameSettings::Default().Get<DeveloperModeSavable>()->Value(); }

    // A button carrying T, woken with it.
    template <class T>
    std::pair<engine::Button*, T*> MakeButton(const std::string& name) {
        engine::Button* button = nullptr;
        T* component = nullptr;
        Build(name, [&](engine::GameObject& o) {
            // The button goes on first, so it is already on the object when T is added.
            button = o.AddComponent<engine::Button>();
            component = o.AddComponent<T>();
        });
        // Both belong to the scene's object and must not be used once the scene has been loaded
        // again.
        return {button, component};
    }
    // Rounds, because a plain cast would lose a frame when the product falls just below a whole
    // number. 0.4 s gives 24 frames and 0.5 s gives 30.
    void Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
};

struct PressesCase {
    const char* name;
    std::vector<float> gaps;  // seconds before each press after the first
    bool developerMode;
    int panelRequests;
};

TEST_F(DevtoolsTest, SevenQuickPressesSwitchDeveloperModeAndOpenThePanel) {
    // Six gaps make seven presses, since the first press has no gap before it.
    const std::vector<float> quick(6, 0.4f);
    std::vector<float> oneLate = quick;
    // This gap comes before the fifth press, which then counts as the first of a new run. The run
    // ends at three, short of seven.
    oneLate[3] = 0.5f;
    // Thirteen presses switch twice: the seventh turns the mode on and also counts as the first of
    // the next run, so the thirteenth turns it off. Each switch asks for the panel, hence two
    // requests.
    const std::vector<float> thirteen(12, 0.1f);
    const PressesCase cases[] = {
        {"seven presses 0.4 s apart", quick, true, 1},
        {"one gap of 0.5 s restarts the count", oneLate, false, 0},
        {"six more quick presses switch it back off", thirteen, false, 2},
    };
    auto [button, toggle] = MakeButton<DeveloperModeToggle>("Version");
    for (const PressesCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameSettings::Default().Get<DeveloperModeSavable>()->SetValue(false);
        events.clear();
        // Longer than the 0.5 s that restarts the count, so presses of the case before do not
        // carry over.
        Wait(1.0f);  // a fresh run
        ASSERT_TRUE(button->Press());
        for (float gap : c.gaps) {
            Wait(gap);
            ASSERT_TRUE(button->Press());
        }
        EXPECT_EQ(DeveloperMode(), c.developerMode);
        EXPECT_EQ(Trace({"DeveloperPanelRequested"}).size(), static_cast<size_t>(c.panelRequests));
    }
}

TEST_F(DevtoolsTest, DeveloperControlsShowExactlyWhileTheModeIsOnAndTheRestListens) {
    engine::GameObject& control = Build("Slider", [](engine::GameObject& o) { o.AddComponent<DeveloperModeVisibility>(); });
    Frames(1);
    EXPECT_FALSE(control.ActiveSelf()) << "off on a first start";
    // The second `true` comes while the control is hidden, so it shows that the component still
    // hears changes on an inactive object.
    for (const bool on : {true, false, true}) {
        GameSettings::Default().Get<DeveloperModeSavable>()->SetValue(on);
        // No frame runs in between: the control must follow within the change itself.
        EXPECT_EQ(control.ActiveSelf(), on);
    }
}

TEST_F(DevtoolsTest, ThePanelShowsOnItsRequestAndHidesOnTheWayHome) {
    DeveloperPanel& panel = MakePanel<DeveloperPanel>("Developer");
    Frames(1);
    EXPECT_FALSE(panel.IsShown());
    DeveloperPanelRequested{}.Invoke();
    EXPECT_TRUE(panel.IsShown());
    Wait(0.5f);
    BackToHomeRequested{}.Invoke();
    EXPECT_FALSE(panel.IsShown());
}

TEST_F(DevtoolsTest, ClearingDataWipesEveryStoredValueAndStartsTheSceneAgain) {
    GameState::Default().Get<CurrencySavable>()->SetValue(120);
    GameState::Default().Get<LevelIndexSavable>()->SetValue(6);
    GameSettings::Default().Get<DeveloperModeSavable>()->SetValue(true);
    // A plain key outside the game state and the settings, to show that the wipe is not limited to
    // those two.
    Prefs::SetInt("Rated", 1);
    auto [button, clear] = MakeButton<ClearPrefsButton>("Clear");
    // Taken before the press. The reference turns false once its object is destroyed, where a
    // plain pointer would dangle.
    engine::Ref<engine::GameObject> before = &button->GetGameObject();
    ASSERT_TRUE(button->Press());
    // The store is checked before the values are read again, so that nothing done by reading them
    // can affect the result.
    for (const char* key : {"DefaultGameState", "DefaultSettings", "Rated"}) EXPECT_FALSE(Prefs::HasKey(key)) << key;
    // The values in memory must be back at their defaults too; wiping only the store would leave
    // 120 here.
    EXPECT_EQ(GameState::Default().Get<CurrencySavable>()->Value(), 0);
    EXPECT_EQ(GameState::Default().Get<LevelIndexSavable>()->Value(), 0);
    EXPECT_FALSE(DeveloperMode());
    // The reload is looked for after one more frame, not within the press.
    Frames(1);
    EXPECT_FALSE(before) << "the scene was loaded again";
}

TEST_F(DevtoolsTest, TheDebugButtonOpensTheAdNetworksMediationDebugger) {
    ScriptedAdSdk sdk;
    engine::AdMediationSdk::SetCurrent(&sdk);
    auto [button, debug] = MakeButton<AppLovinDebugButton>("AdDebugger");
    ASSERT_TRUE(button->Press());
    // The current network is a global pointer to a local object, so it must be cleared before
    // `sdk` goes out of scope. It also sets up the second press, which finds no network.
    engine::AdMediationSdk::SetCurrent(nullptr);
    EXPECT_THAT(sdk.calls, ElementsAre("ShowMediationDebugger"));
    ASSERT_TRUE(button->Press());
    EXPECT_TRUE(log.Contains("[AppLovinDebugButton] no ad network runs", engine::LogLevel::Warning));
}

TEST_F(DevtoolsTest, TheFrameRateRisesOverTheFirstFramesThenShowsTheSteadyRate) {
    engine::Text* label = nullptr;
    Build("FrameRate", [&](engine::GameObject& o) {
        label = o.AddComponent<engine::Text>();
        // The counter puts its number in place of {0}, so the pattern is set before the counter is
        // added.
        label->text = "{0} FPS";
        o.AddComponent<FPSCounter>();
    });
    std::vector<std::string> shown;
    // Ten frames for the rise and two more to show that the value then holds.
    for (int frame = 0; frame < 12; ++frame) {
        Frames(1);
        shown.push_back(label->GetText());
    }
    // The values are those of an average over ten frames whose unfilled places count as 0: after
    // three frames 3 x 60 / 10 = 18, and from the tenth on 60.
    EXPECT_THAT(shown, ElementsAre("6 FPS", "12 FPS", "18 FPS", "24 FPS", "30 FPS", "36 FPS", "42 FPS", "48 FPS", "54 FPS",
                                   "60 FPS", "60 FPS", "60 FPS"));
}

TEST_F(DevtoolsTest, TuningValuesReachTheLiveEffectEveryFrame) {
    Build("Tuning", [](engine::GameObject& o) {
        auto* values = o.AddComponent<EditValues>();
        values->Vignette = true;
        values->VignetteAmount = 0.6f;
        values->VignetteSoftness = 0.9f;
        values->Bloom = true;
        values->BloomAmount = 2;
        values->ImageFiltering = true;
        // A shift from the neutral value 1, not the value itself: 0.25 here must arrive as 1.25,
        // just as the untouched saturation of 0 arrives as 1.
        values->Contrast = 0.25f;
    });
    Frames(1);  // nothing to drive yet: nothing happens
    // Created after the tuning component has already run a frame, so the component has to pick up
    // an effect that appears later.
    MobilePostprocessingRendererFeature feature;
    feature.Create();
    Frames(1);
    // A reference, so the last check sees what later frames write.
    const MobilePostprocessingSettings& s = feature.settings;
    EXPECT_TRUE(s.vignetteSettings.enabled);
    EXPECT_FLOAT_EQ(s.vignetteSettings.intensity, 0.6f);
    EXPECT_FLOAT_EQ(s.vignetteSettings.radius, 0.9f);
    EXPECT_TRUE(s.bloomSettings.enabled);
    EXPECT_FLOAT_EQ(s.bloomSettings.intensity, 2.0f);
    EXPECT_TRUE(s.adjustmentsSettings.enabled);
    EXPECT_FLOAT_EQ(s.adjustmentsSettings.contrast, 1.25f);
    EXPECT_FLOAT_EQ(s.adjustmentsSettings.saturation, 1.0f) << "the tuning's 0 leaves the colours as they are";
    // The tuning above never asks for blur, and turning on the other effects must not bring it
    // along.
    EXPECT_FALSE(s.blurSettings.enabled);

    // What a designer set on the feature is overwritten every frame while the tuning runs.
    feature.settings.vignetteSettings.intensity = 0.1f;
    Frames(1);
    EXPECT_FLOAT_EQ(s.vignetteSettings.intensity, 0.6f);
}

}  // namespace
