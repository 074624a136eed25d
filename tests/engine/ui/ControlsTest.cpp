// Toggles and sliders: which changes are reported and which are not, clamping and whole numbers,
// dragging a slider, and canvas groups nesting their alpha and their say over input.
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UIFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using ui_testing::UIFixture;

namespace {

// Works toggles, sliders and canvas groups through taps and injected pointer events, and through
// direct calls from code, then checks what the controls report and show. The fixtures run the base
// SetUp first and build their controls on its canvas. Listeners append each report to a list, so a
// test can compare the exact values, their order and their absence. The group tests build two
// nested groups from a table row and ask for the combined state in two ways, which must agree.
class ToggleTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        Box("Switch", {0, 0}, {180, 96});
        GameObject* object = &canvasObject->GetTransform().Find("Switch")->GetGameObject();
        on = Element("On", {0, 0}, {180, 96}, object);
        off = Element("Off", {0, 0}, {180, 96}, object);
        toggle = object->AddComponent<Toggle>();
        toggle->graphic = on;
        toggle->offGraphic = off;
        // Set silently and before the listener is added, so each test starts switched on with
        // nothing heard.
        toggle->SetIsOnWithoutNotify(true);
        toggle->onValueChanged.AddListener([this](bool value) { heard.push_back(value); });
        Frames(1);
    }
    Toggle* toggle = nullptr;
    GameObject *on = nullptr, *off = nullptr;
    std::vector<bool> heard;
};

TEST_F(ToggleTest, ATapFlipsItAndReportsTheNewState) {
    Tap({0, 0});
    EXPECT_FALSE(toggle->IsOn());
    // The two graphics take turns: one is active while the toggle is on, the other while it is
    // off.
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
    Tap({0, 0});
    EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST_F(ToggleTest, SettingTheSameStateOrWithoutNotifyReportsNothing) {
    // The toggle is on already, so this changes nothing.
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(off->ActiveSelf()) << "the look follows a silent change too";
    // The silent call really did switch it off, so this is a change and is reported.
    toggle->SetIsOn(true);
    EXPECT_THAT(heard, ElementsAre(true));
}

TEST_F(ToggleTest, ANotInteractableToggleIgnoresTaps) {
    toggle->SetInteractable(false);
    Tap({0, 0});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_THAT(heard, IsEmpty());
}

// The click a game hangs its sound on: heard for every tap that acts, before the control's own
// listeners, and never for a change made by code or a tap on a control that is off.
TEST_F(ToggleTest, EveryActingTapIsAClickBeforeItsChange) {
    std::vector<std::string> order;
    // The click event is reached through the class, not through one control, so a single listener
    // hears both the toggle and the button. The id is kept to remove it again.
    const auto id = Selectable::AnyClick().AddListener([&] { order.push_back("click"); });
    toggle->onValueChanged.AddListener([&](bool value) { order.push_back(value ? "on" : "off"); });
    Box("Button", {0, 300}, {300, 120});
    auto* button = canvasObject->GetTransform().Find("Button")->GetGameObject().AddComponent<Button>();
    button->onClick.AddListener([&] { order.push_back("pressed"); });
    Frames(1);
    Tap({0, 0});
    // A change made by code: it adds "on" to the list with no click before it.
    toggle->SetIsOn(true);
    Tap({0, 300});
    toggle->SetInteractable(false);
    button->SetInteractable(false);
    Tap({0, 0});
    Tap({0, 300});
    // The listener refers to a local list and the event is not owned by this test's controls, so a
    // listener left behind could write to a list that no longer exists.
    Selectable::AnyClick().RemoveListener(id);
    EXPECT_THAT(order, ElementsAre("click", "off", "on", "click", "pressed"));
}

// A 1000 canvas units wide slider across the middle: 500 pixels from x = 20 to 520.
class SliderTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        Box("Slider", {0, 0}, {1000, 100});
        slider = canvasObject->GetTransform().Find("Slider")->GetGameObject().AddComponent<Slider>();
        // With a range of 1 to 11, a value is 1 + 10 times the fraction of the way along.
        slider->minValue = 1;
        slider->maxValue = 11;
        slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
        // Made with no size of its own. The slider shows its value by moving the right anchor,
        // which the tests read as a fraction from 0 to 1.
        fill = Element("Fill", {0, 0}, {0, 0}, &slider->GetGameObject())->GetComponent<RectTransform>();
        slider->fillRect = fill;
        Frames(1);
    }
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> heard;
};

struct SetCase {
    const char* name;
    bool wholeNumbers;
    float set, expected;
};
// GoogleTest finds this by overload and prints the row's name instead of the raw bytes of the
// struct.
void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

class SliderValues : public SliderTest, public testing::WithParamInterface<SetCase> {};

TEST_P(SliderValues, AreClampedAndRounded) {
    const SetCase& c = GetParam();
    slider->wholeNumbers = c.wholeNumbers;
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->Value(), c.expected);
    // Each row expects one report, and an unchanged value is not reported, so the slider must not
    // already stand at a row's expected value. That matters for the rows that end at the minimum
    // of 1.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(heard[0], c.expected);
}

// With whole numbers, 12.7 must still end at 11, not 13, and a value that is not a number falls
// back to the minimum. The row names become test names, so they must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Cases, SliderValues,
                         testing::Values(SetCase{"InRange", false, 4.25f, 4.25f}, SetCase{"BelowTheMinimum", false, -3, 1},
                                         SetCase{"AboveTheMaximum", false, 99, 11}, SetCase{"WholeRoundsDown", true, 4.4f, 4},
                                         SetCase{"WholeRoundsUp", true, 4.6f, 5}, SetCase{"WholeAboveTheMaximum", true, 12.7f, 11},
                                         SetCase{"NotANumber", false, std::numeric_limits<float>::quiet_NaN(), 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SliderTest, ASilentOrUnchangedValueIsNotReported) {
    slider->SetValueWithoutNotify(6);
    EXPECT_FLOAT_EQ(slider->Value(), 6);
    slider->SetValue(6);
    slider->wholeNumbers = true;
    slider->SetValue(6.2f);  // rounds to the value it has
    EXPECT_THAT(heard, IsEmpty());
    // 6 lies halfway between 1 and 11: (6 - 1) / 10 = 0.5.
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.5f) << "the fill shows a silent change";
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueFromThePointer) {
    // Rounding also removes float error from the pointer arithmetic, so the reports can be
    // compared exactly below.
    slider->wholeNumbers = true;
    // 30% along: 1 + 10 * 0.3 = 4.
    Input::InjectPointerDown({20 + 150, 480});
    Frames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 4);
    // 400 of 500 pixels is 80% along: 1 + 10 * 0.8 = 9.
    Input::InjectPointerMove({20 + 400, 480});
    Frames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 9);
    Input::InjectPointerMove({600, 300});  // past the end and off the slider: still dragging it
    Frames(1);
    Input::InjectPointerUp({600, 300});
    Frames(1);
    // One report for each position: x = 600 lies past the right edge at 520 and is clamped to 11,
    // and letting go at the same place adds no fourth.
    EXPECT_THAT(heard, ElementsAre(4, 9, 11));
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.0f);
}

struct GroupCase {
    const char* name;
    float outerAlpha, innerAlpha;
    bool outerInteractable, innerInteractable;
    bool outerBlocks, innerBlocks;
    bool innerIgnoresParents;
    // Filled in the order alpha, interactable, blocksRaycasts.
    CanvasGroup::State expected;
};
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class GroupNesting : public UIFixture, public testing::WithParamInterface<GroupCase> {};

TEST_P(GroupNesting, CombinesTheGroupsAbove) {
    const GroupCase& c = GetParam();
    GameObject* outer = Element("Outer", {0, 0}, {400, 400});
    auto* outerGroup = outer->AddComponent<CanvasGroup>();
    outerGroup->alpha = c.outerAlpha;
    outerGroup->interactable = c.outerInteractable;
    outerGroup->blocksRaycasts = c.outerBlocks;
    GameObject* inner = Element("Inner", {0, 0}, {200, 200}, outer);
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    innerGroup->alpha = c.innerAlpha;
    innerGroup->interactable = c.innerInteractable;
    innerGroup->blocksRaycasts = c.innerBlocks;
    innerGroup->ignoreParentGroups = c.innerIgnoresParents;
    // The leaf is given no group of its own, so all it gets comes from the two above it.
    Image* leaf = Box("Leaf", {0, 0}, {100, 100}, inner);

    const CanvasGroup::State resolved = CanvasGroup::Resolve(leaf->GetGameObject());
    EXPECT_FLOAT_EQ(resolved.alpha, c.expected.alpha);
    EXPECT_EQ(resolved.interactable, c.expected.interactable);
    EXPECT_EQ(resolved.blocksRaycasts, c.expected.blocksRaycasts);
    // The canvas's own walk agrees with the look-up.
    canvas->Layout();
    const auto& elements = canvas->Elements();
    const auto it = std::find_if(elements.begin(), elements.end(), [&](const Canvas::Element& e) { return e.graphic == leaf; });
    // Stops the test here if the leaf is not listed, since the lines below read through the
    // iterator.
    ASSERT_NE(it, elements.end());
    EXPECT_FLOAT_EQ(it->group.alpha, c.expected.alpha);
    EXPECT_EQ(it->group.interactable, c.expected.interactable);
    EXPECT_EQ(it->group.blocksRaycasts, c.expected.blocksRaycasts);
}

// Alphas multiply, 0.5 * 0.5 = 0.25, while each flag needs a yes from both groups. In the last row
// the inner group ignores its parents, so alpha stays 0.8 instead of 0.16 and the outer group's
// two refusals do not count.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupNesting,
    testing::Values(GroupCase{"AlphasMultiply", 0.5f, 0.5f, true, true, true, true, false, {0.25f, true, true}},
                    GroupCase{"AnOuterNoWinsOverAnInnerYes", 1, 1, false, true, false, true, false, {1, false, false}},
                    GroupCase{"AnInnerNoIsEnough", 1, 1, true, false, true, false, false, {1, false, false}},
                    GroupCase{"IgnoringParentsStartsAfresh", 0.2f, 0.8f, false, true, false, true, true, {0.8f, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
