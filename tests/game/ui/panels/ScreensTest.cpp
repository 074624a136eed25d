// The home, policy and settings screens and their buttons: when the home screen shows, the
// consent stored once, the switches bound to the stored settings (real SQLite, across a
// restart), the level-select slider, and the back button inside and outside a level.
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/platform/Application.h"
#include "game/levels/LevelManager.h"
#include "game/persistence/AudioSettingSavable.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/MusicSettingSavable.h"
#include "game/persistence/PolicyAcceptedSavable.h"
#include "game/persistence/VibrationsSettingSavable.h"
#include "game/ui/effects/FeedbackEventManager.h"
#include "game/ui/panels/BackToHomeButton.h"
#include "game/ui/panels/HomePanel.h"
#include "game/ui/panels/LevelSelectSlider.h"
#include "game/ui/panels/LevelTransitionPanel.h"
#include "game/ui/panels/PolicyPanel.h"
#include "game/ui/panels/SettingsPanel.h"
#include "tests/game/ui/panels/PanelsFixture.h"

#include <gmock/gmock.h>

namespace panels_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Builds the screens and controls a test needs, drives them with events, presses and drags, and
// compares what shows, what is stored and which events were raised. ScreensTest supplies bare
// controls, a click counter and a restart; the settings, level-select and back-button fixtures add
// their own screens on top. The screens talk through events, which the trace records, and through
// the stored state, so a test stores the values a screen starts from before it makes that screen.
// Clicks can be counted only after MakeClickFeedback, because the count is taken from the
// vibrations its table asks for.
class ScreensTest : public PanelsTest {
protected:
    template <class T>
    T& Control(const std::string& name) {
        // Build runs the callback before it returns, so the pointer is set by the time it is
        // dereferenced.
        T* control = nullptr;
        Build(name, [&](engine::GameObject& o) { control = o.AddComponent<T>(); });
        return *control;
    }
    // The scene's feedback table with one moment, the click, which asks for a vibration: each
    // VibrationRequested in the trace is one click heard.
    void MakeClickFeedback() {
        auto table = std::make_shared<FeedbackPlacementData>();
        FeedbackEventData click;
        click.feedbackEventType = FeedbackEventData::FeedbackEventType::UiButtonClicked;
        click.vibrationType = VibrationType::Selection;
        table->feedbacks.push_back(click);
        Build("Feedback", [&](engine::GameObject& o) { o.AddComponent<FeedbackEventManager>()->feedbackPlacementData = table; });
    }
    size_t Clicks() const { return Trace({"VibrationRequested"}).size(); }
    static void AcceptPolicy(bool accepted) { GameState::Default().Get<PolicyAcceptedSavable>()->SetValue(accepted); }
    // The same data folder opened again, as the next start of the game does.
    void Restart() {
        Prefs::UseStore(nullptr);  // the game closes its store when it ends
        // The new store is constructed before UseStore is entered, so without the line above two
        // stores would have the same folder open at once.
        Prefs::UseStore(std::make_shared<engine::SqlitePrefsStore>(storeFolder.Path()));
    }
};

// When the home screen shows at start: once the policy is accepted, unless a new player skips it.
struct HomeStartCase {
    const char* name;
    bool policyAccepted;
    int32_t saved;
    bool hideMenuAtLvl1;
    bool homeShown;
    std::vector<std::string> requests;
};
void PrintTo(const HomeStartCase& c, std::ostream* os) { *os << c.name; }

class HomeStart : public ScreensTest, public testing::WithParamInterface<HomeStartCase> {};

TEST_P(HomeStart, TheHomeScreenWaitsForThePolicyAndANewPlayerMaySkipIt) {
    const HomeStartCase& c = GetParam();
    AcceptPolicy(c.policyAccepted);
    SetSaved(c.saved);
    HomePanel& home = MakePanel<HomePanel>("Home", [&](HomePanel& h) { h.hideMenuAtLvl1 = c.hideMenuAtLvl1; });
    Frames(1);
    EXPECT_EQ(home.IsShown(), c.homeShown);
    // The saved value is a level index, so 0 means a new player: with the skip on, the home screen
    // stays away and index 0 is requested. With 3 saved the same skip has no effect, and without
    // the accepted policy nothing is requested at all.
    EXPECT_EQ(Trace({"LevelStartRequested"}), c.requests);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HomeStart,
    testing::Values(HomeStartCase{"AcceptedShowsAtOnce", true, 0, false, true, {}},
                    HomeStartCase{"NewPlayerWithTheSkipPlaysAtOnce", true, 0, true, false, {"LevelStartRequested {Index:0}"}},
                    HomeStartCase{"TheSkipIsOnlyForTheFirstLevel", true, 3, true, true, {}},
                    HomeStartCase{"NotAcceptedWaits", false, 0, false, false, {}},
                    HomeStartCase{"NotAcceptedWaitsEvenWithTheSkip", false, 0, true, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreensTest, AcceptingThePolicyLaterAppliesTheSkipThen) {
    AcceptPolicy(false);
    MakePanel<HomePanel>("Home", [](HomePanel& h) { h.hideMenuAtLvl1 = true; });
    Frames(1);
    // Only the event is raised, and the test leaves the stored flag as it was: the home screen has
    // to act on the event and not wait for its next start.
    PolicyAccepted{}.Invoke();
    EXPECT_THAT(Trace({"LevelStartRequested"}), ElementsAre("LevelStartRequested {Index:0}"));
}

// Where the home screen goes on each request.
struct HomeNavigationCase {
    const char* name;
    // A function rather than one event, so that a case can raise a sequence; only the state after
    // the last event is checked.
    std::function<void()> raise;
    bool shown;
};
void PrintTo(const HomeNavigationCase& c, std::ostream* os) { *os << c.name; }

class HomeNavigation : public ScreensTest, public testing::WithParamInterface<HomeNavigationCase> {};

TEST_P(HomeNavigation, TheHomeScreenGivesWayToEveryOtherScreenAndComesBack) {
    AcceptPolicy(true);
    // With index 1 saved the skip for the first level cannot apply, so the home screen is sure to
    // show before the case begins.
    SetSaved(1);
    HomePanel& home = MakePanel<HomePanel>("Home");
    Frames(1);
    ASSERT_TRUE(home.IsShown());
    GetParam().raise();
    EXPECT_EQ(home.IsShown(), GetParam().shown);
}

// AfterTheCurtain raises no BackToHomeRequested: the finished transition alone has to bring the
// home screen back.
INSTANTIATE_TEST_SUITE_P(
    Cases, HomeNavigation,
    testing::Values(HomeNavigationCase{"LevelStarted", [] { LevelStarted{1, 10, 0.1f}.Invoke(); }, false},
                    HomeNavigationCase{"Settings", [] { SettingsPanelRequested{}.Invoke(); }, false},
                    HomeNavigationCase{"Collection", [] { CollectionPanelRequested{}.Invoke(); }, false},
                    HomeNavigationCase{"Developer", [] { DeveloperPanelRequested{}.Invoke(); }, false},
                    HomeNavigationCase{"BackAfterSettings", [] { SettingsPanelRequested{}.Invoke(); BackToHomeRequested{}.Invoke(); }, true},
                    HomeNavigationCase{"AfterTheCurtain", [] { LevelStarted{1, 10, 0.1f}.Invoke(); LevelTransitionFinished{}.Invoke(); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreensTest, PlayAsksForTheStoredLevel) {
    AcceptPolicy(true);
    // The stored value is already an index, so the play button passes 4 on unchanged.
    SetSaved(4);
    engine::Button& play = Control<engine::Button>("Play");
    MakePanel<HomePanel>("Home", [&](HomePanel& h) { h.playButton = &play; });
    Frames(1);
    ASSERT_TRUE(play.Press());
    EXPECT_THAT(Trace({"LevelStartRequested"}), ElementsAre("LevelStartRequested {Index:4}"));
}

TEST_F(ScreensTest, ThePolicyIsAcceptedOnceAndForAllStarts) {
    MakeClickFeedback();
    AcceptPolicy(false);
    engine::Button& accept = Control<engine::Button>("Accept");
    PolicyPanel& policy = MakePanel<PolicyPanel>("Policy", [&](PolicyPanel& p) { p.acceptButton = &accept; });
    Frames(1);
    ASSERT_TRUE(policy.IsShown());
    EXPECT_EQ(Clicks(), 0u) << "a click heard and felt with nothing pressed";
    accept.Press();
    accept.Press();  // while the screen goes away
    EXPECT_THAT(Trace({"PolicyAccepted"}), ElementsAre("PolicyAccepted"));
    EXPECT_FALSE(policy.IsShown());
    EXPECT_EQ(Clicks(), 1u);  // the accept
    // From here on the acceptance has to come from the reopened folder. The second panel below
    // stands for the one the next start makes.
    Restart();
    EXPECT_TRUE(GameState::Default().Get<PolicyAcceptedSavable>()->Value());
    PolicyPanel& next = MakePanel<PolicyPanel>("NextStart");
    Frames(1);
    EXPECT_FALSE(next.IsShown());
}

TEST_F(ScreensTest, TheBackKeyDoesNotLeaveThePolicyScreen) {
    AcceptPolicy(false);
    PolicyPanel& policy = MakePanel<PolicyPanel>("Policy");
    Frames(1);
    EscapeClicked{}.Invoke();
    EXPECT_TRUE(policy.IsShown());
    // A request for the home screen would be a way around the consent, so the key must not raise
    // one either.
    EXPECT_THAT(Trace({"BackToHomeRequested"}), IsEmpty());
}

class SettingsTest : public ScreensTest {
protected:
    // The switches are made first because the panel's set-up hands them over. Settings a test
    // wants to see in them must be stored before this call, since the panel shows them without
    // waiting for a frame.
    SettingsPanel& MakeSettings() {
        music = &Control<engine::Toggle>("Music");
        sound = &Control<engine::Toggle>("Sound");
        vibration = &Control<engine::Toggle>("Vibration");
        return MakePanel<SettingsPanel>("Settings", [&](SettingsPanel& s) {
            s.musicSettingToggle = music;
            s.audioSettingToggle = sound;
            s.vibrationsSettingToggle = vibration;
        });
    }
    engine::Toggle* music = nullptr;
    engine::Toggle* sound = nullptr;
    engine::Toggle* vibration = nullptr;
};

TEST_F(SettingsTest, TheSwitchesShowTheStoredSettingsWithoutWritingThem) {
    GameSettings::Default().Get<MusicSettingSavable>()->SetValue(false);
    GameSettings::Default().Get<VibrationsSettingSavable>()->SetValue(false);
    // Drops the changes raised by the two SetValue calls above, so that a SavableChanged found
    // later can only mean that the panel wrote a setting back while showing it.
    events.clear();
    MakeSettings();
    EXPECT_FALSE(music->IsOn());
    // Nothing was stored for the sound, so its switch shows the default, which is on.
    EXPECT_TRUE(sound->IsOn());
    EXPECT_FALSE(vibration->IsOn());
    EXPECT_THAT(Trace({"SavableChanged"}), IsEmpty());
}

TEST_F(SettingsTest, EverySwitchWritesItsOwnSettingAndTheSettingsSurviveARestart) {
    MakeClickFeedback();
    MakeSettings();
    // As the player flips them.
    for (engine::Toggle* flipped : {music, music, sound, vibration}) {
        flipped->OnUIPointerClick({});
        Frames(1);
    }
    // Music is flipped twice and goes from true to false and back, with a write for each flip;
    // sound and vibration are flipped once and end false. The exact list also shows that no switch
    // writes the setting of another.
    EXPECT_THAT(Trace({"SavableChanged"}),
                ElementsAre("SavableChanged {Savable:MusicSettingSavable,Value:false}",
                            "SavableChanged {Savable:MusicSettingSavable,Value:true}",
                            "SavableChanged {Savable:AudioSettingSavable,Value:false}",
                            "SavableChanged {Savable:VibrationsSettingSavable,Value:false}"));
    // The last flip turns the vibration off, and its click is counted all the same.
    EXPECT_EQ(Clicks(), 4u);
    Restart();
    EXPECT_TRUE(GameSettings::Default().Get<MusicSettingSavable>()->Value());
    // The false values carry the proof: both settings start out true, so a false after the restart
    // can only have been read from the store.
    EXPECT_FALSE(GameSettings::Default().Get<AudioSettingSavable>()->Value());
    EXPECT_FALSE(GameSettings::Default().Get<VibrationsSettingSavable>()->Value());
}

// Every button and switch the player presses is heard, once a press, whatever it does.
struct ClickCase {
    const char* name;
    // ClickTest takes this struct as its parameter and so is defined after it, which is why a case
    // receives the base class and casts it down. The cast holds because the test passes itself,
    // and it is a ClickTest.
    void (*press)(SettingsTest& test);
    size_t clicks;
};
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ClickTest : public SettingsTest, public testing::WithParamInterface<ClickCase> {
public:
    // Public ways to the protected helpers: the presses are free lambdas, not members, and could
    // not call Control, Frames or MakeSettings directly.
    engine::Button& MakeButton(const std::string& name) { return Control<engine::Button>(name); }
    void RunFrames(int count) { Frames(count); }
    void MakeSettingsPanel() { MakeSettings(); }
    engine::Toggle& Music() { return *music; }
};

TEST_P(ClickTest, EveryPressOfAControlPlaysTheClickOnce) {
    MakeClickFeedback();
    // Lets the feedback manager start before the press, so that the click finds its table in
    // place.
    Frames(1);
    GetParam().press(*this);
    EXPECT_EQ(Clicks(), GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ClickTest,
    testing::Values(
        ClickCase{"AButtonWithNothingOfItsOwn", [](SettingsTest& t) { static_cast<ClickTest&>(t).MakeButton("Plain").Press(); }, 1},
        ClickCase{"ASwitch",
                  [](SettingsTest& t) {
                      auto& test = static_cast<ClickTest&>(t);
                      test.MakeSettingsPanel();
                      test.Music().OnUIPointerClick({});
                  },
                  1},
        ClickCase{"AButtonThatIsOff",
                  [](SettingsTest& t) {
                      engine::Button& off = static_cast<ClickTest&>(t).MakeButton("Off");
                      // A button that is off ignores the press, and a press without effect must
                      // not sound like one.
                      off.SetInteractable(false);
                      off.Press();
                  },
                  0},
        ClickCase{"TheCloseButtonOfTheSettingsWhoseClosingClicksToo",
                  [](SettingsTest& t) {
                      auto& test = static_cast<ClickTest&>(t);
                      test.MakeSettingsPanel();
                      engine::Button& close = test.MakeButton("Close");
                      // At home this component answers the press with BackToHomeRequested, which
                      // closes the settings, and that closing has a click of its own. The button's
                      // click and the closing's have to come out as one.
                      close.GetGameObject().AddComponent<BackToHomeButton>();
                      test.RunFrames(1);
                      SettingsPanelRequested{}.Invoke();
                      close.Press();
                  },
                  1},
        ClickCase{"TwoPressesInTwoFrames",
                  [](SettingsTest& t) {
                      auto& test = static_cast<ClickTest&>(t);
                      engine::Button& button = test.MakeButton("Twice");
                      button.Press();
                      // The frame keeps the presses apart. In the case above two reasons to click
                      // fall into one frame and are heard once, while here two clicks are
                      // expected.
                      test.RunFrames(1);
                      button.Press();
                  },
                  2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, OpenedOnRequestAndClosedByTheBackKeyWithAClick) {
    MakeClickFeedback();
    SettingsPanel& settings = MakeSettings();
    Frames(1);
    SettingsPanelRequested{}.Invoke();
    EXPECT_TRUE(settings.IsShown());
    EscapeClicked{}.Invoke();
    // There is no back button in this scene, so it is the open settings screen that turns the key
    // into a request for the home screen, and the same request closes it.
    EXPECT_THAT(Trace({"BackToHomeRequested"}), ElementsAre("BackToHomeRequested"));
    EXPECT_FALSE(settings.IsShown());
    EXPECT_EQ(Clicks(), 1u);
}

class LevelSelectTest : public ScreensTest {
protected:
    // The slider of a scene with `designedLevels` levels.
    LevelSelectSlider& MakeSelect(int designedLevels = 16) {
        engine::GameObject* levels = ActiveScene().CreateGameObject("LevelManager");
        levels->SetActive(false);  // its list is all the slider reads
        auto* manager = levels->AddComponent<LevelManager>();
        // Empty entries will do, as only their number matters for the range.
        manager->_customLevels.resize(designedLevels);
        slider = &Control<engine::Slider>("Slider");
        slider->minValue = 1;
        // Differs from every maximum the tests expect (16 and 45), so the right range can only
        // come from the component under test.
        slider->maxValue = 30;
        slider->wholeNumbers = true;
        label = &Control<engine::Text>("Label");
        LevelSelectSlider* select = nullptr;
        Build("LevelSelect", [&](engine::GameObject& o) {
            select = o.AddComponent<LevelSelectSlider>();
            // Wired inside the set-up callback, so the slider, the label and the level list are in
            // place when the component first reads the saved level.
            select->slider = slider;
            select->levelIndexLabel = label;
            select->levelManager = manager;
        });
        return *select;
    }
    // A finger dragging the handle over these values, then letting go.
    void Drag(std::initializer_list<float> values) {
        // Setting values is only the movement; the release on the next line is what may choose a
        // level.
        for (float v : values) slider->SetValue(v);
        slider->OnUIPointerUp(engine::UIPointerEvent{});
    }
    engine::Slider* slider = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(LevelSelectTest, TheRangeCoversEveryDesignedLevelAndTheSavedOne) {
    // The saved level is an index from 0, the slider shows numbers from 1. Index 3 shows 4, and
    // the 16 designed levels set the maximum; index 44 shows 45 and stretches the range to 45;
    // index 15 shows 16, the very edge, and stretches nothing.
    const struct {
        int32_t saved;
        float max;
        const char* shown;
    } cases[] = {{3, 16, "4"}, {44, 45, "45"}, {15, 16, "16"}};
    for (const auto& c : cases) {
        SetSaved(c.saved);
        LevelSelectSlider& select = MakeSelect();
        EXPECT_EQ(slider->maxValue, c.max) << "saved " << c.saved;
        EXPECT_EQ(label->GetText(), c.shown) << "saved " << c.saved;
        // The component moves the slider itself to show the saved level, and that movement must
        // not count as the player's choice.
        EXPECT_EQ(Saved(), c.saved) << "showing it changes nothing";
        // Removed at once and not at the end of the frame, so the component of this round is gone
        // before the next round stores another level.
        engine::DestroyImmediate(&select.GetGameObject());
    }
    EXPECT_THAT(Trace({"LevelTransitionStarted"}), IsEmpty());
}

TEST_F(LevelSelectTest, ATapThatLeavesTheValueRewritesNothing) {
    SetSaved(44);
    MakeSelect();
    events.clear();
    // 45 is the number of the saved index 44, so letting go here chooses what is already chosen.
    Drag({45});
    Drag({40, 45});  // away and back before letting go
    EXPECT_EQ(label->GetText(), "45");
    EXPECT_THAT(Trace({"LevelTransitionStarted", "SavableChanged"}), IsEmpty());
}

TEST_F(LevelSelectTest, ShowingTheScreenAgainNeverRebuildsTheLevel) {
    SetSaved(4);
    LevelSelectSlider& select = MakeSelect();
    EXPECT_EQ(slider->Value(), 5.0f);
    EXPECT_EQ(label->GetText(), "5");
    for (int visit = 0; visit < 3; ++visit) {
        // The saved level changes while the object is inactive, so the slider has to catch up when
        // it is switched on again. Doing so moves its value each time, yet must never start a
        // transition.
        select.GetGameObject().SetActive(false);
        SetSaved(visit);  // a level completed meanwhile
        select.GetGameObject().SetActive(true);
    }
    // The last visit stored index 2, which shows as 3.
    EXPECT_EQ(slider->Value(), 3.0f);
    EXPECT_THAT(Trace({"LevelTransitionStarted"}), IsEmpty());
}

TEST_F(LevelSelectTest, ADragChoosesTheLevelOnceWhenTheFingerLetsGo) {
    SetSaved(4);
    MakeSelect();
    // No release follows these values, so the drag is still going on during the checks below.
    for (float v : {6.0f, 7.0f, 9.0f}) slider->SetValue(v);
    EXPECT_EQ(label->GetText(), "9") << "the number follows the finger";
    EXPECT_EQ(Saved(), 4) << "nothing is chosen while dragging";
    EXPECT_THAT(Trace({"LevelTransitionStarted"}), IsEmpty());
    slider->OnUIPointerUp(engine::UIPointerEvent{});
    // The number 9 under the finger is stored as index 8.
    EXPECT_EQ(Saved(), 8);
    EXPECT_THAT(Trace({"LevelTransitionStarted"}), ElementsAre("LevelTransitionStarted"));
    // DragTo includes the release: without a call to OnUIPointerUp the number 2 is stored as index
    // 1, and a second transition starts.
    slider->DragTo(2);  // a script's slide is a drag too
    EXPECT_EQ(Saved(), 1);
    EXPECT_EQ(Trace({"LevelTransitionStarted"}).size(), 2u);
}

class BackButtonTest : public ScreensTest {
protected:
    BackButtonTest() {
        // The curtain is made first because the back button is handed a pointer to it during its
        // own set-up.
        curtain = &MakePanel<LevelTransitionPanel>("Curtain");
        Build("Back", [&](engine::GameObject& o) {
            button = o.AddComponent<engine::Button>();
            back = o.AddComponent<BackToHomeButton>();
            back->levelTransitionPanel = curtain;
        });
        Frames(1);
    }
    // No level is built: the saved index and the two events stand in for a running one. All three
    // use the same index, which the LevelFinished of a press then has to report.
    void Play(int32_t index = 0) {
        SetSaved(index);
        LevelStartRequested{index}.Invoke();
        LevelStarted{index, 10, 0.1f}.Invoke();
    }
    // Keeps the events of leaving a level in the order they were raised and leaves out the rest,
    // such as changes of stored values, so that the tests can compare whole sequences.
    std::vector<std::string> Flow() const {
        return Trace({"PauseToggled", "LevelFinished", "LevelTransitionStarted", "LevelTransitionFinished", "BackToHomeRequested"});
    }

    LevelTransitionPanel* curtain = nullptr;
    engine::Button* button = nullptr;
    BackToHomeButton* back = nullptr;
};

TEST_F(BackButtonTest, AtHomeItAsksForTheHomeScreen) {
    button->Press();
    EXPECT_THAT(Flow(), ElementsAre("BackToHomeRequested"));
}

TEST_F(BackButtonTest, InALevelItLeavesTheLevel) {
    Play(2);
    events.clear();
    button->Press();
    // Long enough for the curtain to close and open again; the press itself only begins the way
    // out.
    Seconds(1.0f);
    // The order matters: the game is paused before the result is reported, the curtain follows the
    // result, and the pause is lifted before the transition ends, so the home screen does not come
    // back to a paused game.
    EXPECT_THAT(Flow(), ElementsAre("PauseToggled {IsPaused:true}", "LevelFinished {LevelIndex:2,LevelResult:Exited,TotalScore:0}",
                                    "LevelTransitionStarted", "PauseToggled {IsPaused:false}", "LevelTransitionFinished"));
    // Home again: the next press asks for the home screen.
    events.clear();
    button->Press();
    EXPECT_THAT(Flow(), ElementsAre("BackToHomeRequested"));
}

// Pressed on a post-level screen: the curtain and the way home, never a second result.
struct AfterResultCase {
    const char* name;
    LevelResult result;
    int32_t savedAfterResult;  // the summary advances the stored level
};
void PrintTo(const AfterResultCase& c, std::ostream* os) { *os << c.name; }

class BackAfterTheResult : public BackButtonTest, public testing::WithParamInterface<AfterResultCase> {};

TEST_P(BackAfterTheResult, BringsTheCurtainWithoutASecondResult) {
    Play(2);
    // Ends the level before the press, so its result already stands and the back button must not
    // add an Exited one.
    LevelFinished{2, GetParam().result, 5}.Invoke();
    SetSaved(GetParam().savedAfterResult);
    events.clear();
    button->Press();
    // Pressed again while the curtain is on its way, which must not start a second transition.
    button->Press();
    Seconds(1.0f);
    // The pause is lifted here although none was set before: the curtain does that on each
    // passage, however the level ended.
    EXPECT_THAT(Flow(), ElementsAre("LevelTransitionStarted", "PauseToggled {IsPaused:false}", "LevelTransitionFinished"));
    // Leaving does not touch the stored level: after a completed level 3 stays the next one to
    // play, after a failed one 2 stays the one to repeat.
    EXPECT_EQ(Saved(), GetParam().savedAfterResult);
}

INSTANTIATE_TEST_SUITE_P(Cases, BackAfterTheResult,
                         testing::Values(AfterResultCase{"Completed", LevelResult::Completed, 3},
                                         AfterResultCase{"Failed", LevelResult::Failed, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackButtonTest, ARevivedLevelCanBeLeftAgain) {
    Play(1);
    LevelFinished{1, LevelResult::Failed, 0}.Invoke();
    // The revive puts the failed level back into play, so the earlier result no longer stands and
    // a press has to report Exited, unlike in the cases above.
    ReviveUsed{}.Invoke();
    events.clear();
    button->Press();
    EXPECT_THAT(Trace({"LevelFinished"}), ElementsAre("LevelFinished {LevelIndex:1,LevelResult:Exited,TotalScore:0}"));
}

}  // namespace
}  // namespace panels_test
