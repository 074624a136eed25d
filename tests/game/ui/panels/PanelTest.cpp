// The panel base: the four states, the pairing of every Show with its OnShow and every Hide with
// its OnHide when calls cut animations short, the start-up hide, input while animating, and the
// back key of a panel that answers it.
#include "game/ui/panels/Panel.h"
#include "tests/game/ui/panels/PanelsFixture.h"

#include <gmock/gmock.h>

#include <cmath>

namespace panels_test {
namespace {

using testing::ElementsAre;

// A panel that notes each hook with the state of its content at that moment.
class RecordingPanel : public Panel {
    GF_TYPE(RecordingPanel, Panel)
public:
    // One call of OnShow or OnHide; `at` is engine time, which the sequence test turns into
    // seconds since its first call.
    struct Hook {
        std::string name;
        float at;
        std::string content;  // "off", or "on a<alpha> s<scale> input|no-input"
    };
    std::vector<Hook> hooks;

    // Puts activity, alpha, scale and input into one string, so a case can state the whole look at
    // once. Alpha and scale are in hundredths, and only the x scale is read: half faded at full
    // size without input gives "on a50 s100 no-input".
    std::string ContentState() const {
        engine::CanvasGroup& group = *content;
        // Inactive content has nothing visible, so its leftover alpha and scale are kept out of
        // the comparison.
        if (!group.GetGameObject().ActiveSelf()) return "off";
        return "on a" + Round(group.Alpha()) + " s" + Round(group.GetTransform().LocalScale().x) +
               (group.blocksRaycasts ? " input" : " no-input");
    }

protected:
    // The base hook runs first, so the note holds the state that the base leaves behind.
    void OnShow() override {
        Panel::OnShow();
        hooks.push_back({"OnShow", engine::Time::Now(), ContentState()});
    }
    void OnHide() override {
        Panel::OnHide();
        hooks.push_back({"OnHide", engine::Time::Now(), ContentState()});
    }

private:
    // Whole hundredths hide small float errors left by the tweens: 0.9999 becomes "100".
    static std::string Round(float v) { return std::to_string(static_cast<int>(std::lround(v * 100))); }
};

// One call or wait of a case.
struct Step {
    // Show and Hide are the animated calls; ShowNow and HideNow pass false for the animation.
    enum Kind { Show, Hide, ShowNow, HideNow, Wait } kind;
    float seconds = 0;  // Wait
};

struct HookSeen {
    std::string name;
    float after;  // seconds after the first call
    std::string content;
};

struct SequenceCase {
    const char* name;
    bool fade = true, scale = true;
    std::vector<Step> steps;
    // Right after the last step, before any further frame.
    std::string contentAfterSteps;
    std::vector<HookSeen> hooks;  // after the start-up hide
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

class PanelSequences : public PanelsTest, public testing::WithParamInterface<SequenceCase> {};

TEST_P(PanelSequences, EveryCallEndsInItsOwnHookWithTheContentAsDesigned) {
    const SequenceCase& c = GetParam();
    RecordingPanel& panel = MakePanel<RecordingPanel>("Panel", [&](RecordingPanel& p) {
        p.useFadeAnimation = c.fade;
        p.useScaleAnimation = c.scale;
    });
    Frames(1);  // the start-up hide
    // Checks that the start-up hide gave exactly one hook, which is then dropped so that the
    // case's list starts with its own calls.
    ASSERT_EQ(panel.hooks.size(), 1u);
    panel.hooks.clear();
    // Taken after the start-up frame, so the expected times count from the first step.
    const float start = Now();
    for (const Step& step : c.steps) {
        switch (step.kind) {
            case Step::Show: panel.Show(true); break;
            case Step::Hide: panel.Hide(true); break;
            case Step::ShowNow: panel.Show(false); break;
            case Step::HideNow: panel.Hide(false); break;
            case Step::Wait: Seconds(step.seconds); break;
        }
    }
    EXPECT_EQ(panel.ContentState(), c.contentAfterSteps);
    // Lets running animations end, and leaves time for a surplus hook to show up in the count
    // below.
    Seconds(1.0f);
    // Must stop the test on a mismatch, as the loop indexes both lists with the same `i`.
    ASSERT_EQ(panel.hooks.size(), c.hooks.size());
    for (size_t i = 0; i < c.hooks.size(); ++i) {
        SCOPED_TRACE("hook " + std::to_string(i));
        EXPECT_EQ(panel.hooks[i].name, c.hooks[i].name);
        // An animation ends on a frame and not at its exact time; one and a half frames accept the
        // neighbouring frame but not two frames off.
        EXPECT_NEAR(panel.hooks[i].at - start, c.hooks[i].after, 1.5f * kFrame);
        EXPECT_EQ(panel.hooks[i].content, c.hooks[i].content);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelSequences,
    testing::Values(
        // A panel takes input (and blocks what is under it) from the start of its show.
        SequenceCase{"ShowFadesAndScalesInTakingInputFromItsStart", true, true, {{Step::Show}}, "on a0 s0 input",
                     {{"OnShow", 0.25f, "on a100 s100 input"}}},
        SequenceCase{"HideDuringTheShowRunsOnShowAtOnceThenHidesFromFull",
                     true, true, {{Step::Show}, {Step::Wait, 0.1f}, {Step::Hide}}, "on a100 s100 no-input",
                     {{"OnShow", 0.1f, "on a100 s100 input"}, {"OnHide", 0.35f, "off"}}},
        SequenceCase{"ShowDuringTheHideRunsOnHideFirstThenStartsFromNothing",
                     true, true, {{Step::Show}, {Step::Wait, 0.5f}, {Step::Hide}, {Step::Wait, 0.1f}, {Step::Show}},
                     "on a0 s0 input",
                     {{"OnShow", 0.25f, "on a100 s100 input"}, {"OnHide", 0.6f, "off"}, {"OnShow", 0.85f, "on a100 s100 input"}}},
        SequenceCase{"WithoutFadeOrScaleTheContentIsThereAtOnceWithItsInput", false, false, {{Step::Show}},
                     "on a100 s100 input", {{"OnShow", 0.25f, "on a100 s100 input"}}},
        SequenceCase{"ShowWithoutAnimationEndsInTheNextFrame", true, true, {{Step::ShowNow}}, "on a0 s0 input",
                     {{"OnShow", 1 / 60.0f, "on a100 s100 input"}}},
        SequenceCase{"HidingAHiddenPanelEndsInOnHideAgain", true, true, {{Step::Hide}}, "off",
                     {{"OnHide", 0.25f, "off"}}},
        SequenceCase{"ShowThenHideWithoutAnimationPairsBothHooks", true, true, {{Step::ShowNow}, {Step::HideNow}},
                     "on a100 s100 no-input", {{"OnShow", 0, "on a100 s100 input"}, {"OnHide", 1 / 60.0f, "off"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelsTest, EveryPanelStartsHiddenWhateverTheSceneLeftItsContentIn) {
    RecordingPanel& panel = MakePanel<RecordingPanel>("Panel");
    // The content is still active before the first frame, so the "off" below is the work of the
    // start-up hide and not of the way the panel was built.
    ASSERT_TRUE(panel.content->GetGameObject().ActiveSelf());
    Frames(1);
    ASSERT_EQ(panel.hooks.size(), 1u);
    EXPECT_EQ(panel.hooks[0].name, "OnHide");
    EXPECT_EQ(panel.ContentState(), "off");
    EXPECT_FALSE(panel.IsShown());
    // The start-up hide must not count as a showing.
    EXPECT_FALSE(panel.WasShown());
}

TEST_F(PanelsTest, IsShownChangesWithTheCallAndWasShownStaysSet) {
    RecordingPanel& panel = MakePanel<RecordingPanel>("Panel");
    Frames(1);
    panel.Show(true);
    EXPECT_TRUE(panel.IsShown());
    // Still inside the 0.25 s show, so Hide cuts the animation short; IsShown follows the call and
    // does not wait for the hook.
    Seconds(0.1f);
    panel.Hide(true);
    EXPECT_FALSE(panel.IsShown());
    EXPECT_TRUE(panel.WasShown());
}

// A panel that answers the back key, as the settings and collection screens do.
class BackKeyPanel : public Panel {
    GF_TYPE(BackKeyPanel, Panel)
public:
    // Subscribing on waking is paired with unsubscribing on destruction, so that no subscription
    // outlives the panel.
    void Awake() override { SubscribeEscape(); }
    void OnDestroy() override { UnsubscribeEscape(); }
};

TEST_F(PanelsTest, TheBackKeyAsksForHomeOnlyWhileThePanelIsShown) {
    BackKeyPanel& panel = MakePanel<BackKeyPanel>("Panel");
    Frames(1);
    EscapeClicked{}.Invoke();  // hidden
    panel.Show(true);
    EscapeClicked{}.Invoke();  // showing counts as shown
    Seconds(0.5f);
    panel.Hide(true);
    EscapeClicked{}.Invoke();  // hiding: no second request
    // Three presses give one request: the one made during the show animation. IsShown already
    // turns true with Show and false with Hide, before either animation ends.
    EXPECT_THAT(Trace({"BackToHomeRequested"}), ElementsAre("BackToHomeRequested"));
}

TEST_F(PanelsTest, APanelWithoutTheBackKeyIgnoresIt) {
    RecordingPanel& panel = MakePanel<RecordingPanel>("Panel");
    Frames(1);
    // Ends in the next frame, so the panel is fully shown when the key is pressed, and only the
    // missing subscription can keep it silent.
    panel.Show(false);
    Frames(1);
    EscapeClicked{}.Invoke();
    EXPECT_THAT(Trace({"BackToHomeRequested"}), testing::IsEmpty());
}

}  // namespace
}  // namespace panels_test
