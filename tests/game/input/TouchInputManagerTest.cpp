// Tap, hold and swipe detection, driven by scripted pointer input through real frames, read back
// from the bus as the trace sees it.
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "game/events/EventQueue.h"
#include "game/input/TouchInputManager.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

using engine::Input;
using testing::ElementsAre;

namespace {

// Each test injects pointer input, runs frames so that the input system and the manager process
// it, and then compares the recorded events. The trace grows for the whole test and is not cleared
// between steps, so later expectations list the earlier events too.
class TouchInputManagerTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        // Swipe detection depends on the screen width, and the size is global, so it is reset both
        // before and after each test.
        engine::Screen::ResetToDefault();
        Rt().AddSystem<engine::InputSystem>();
        ActiveScene().CreateGameObject("Input")->AddComponent<TouchInputManager>();
        // The observer copies each event's name and fields at delivery, so the trace does not
        // depend on the event object afterwards.
        Ostra::Internal::EventQueue::SetDeliveryObserver([this](const Ostra::Internal::AbstractEvent& e) {
            nlohmann::ordered_json fields;
            e.WriteFields(fields);
            trace.push_back({std::string(e.TypeName()), fields});
        });
        Frames(1);
    }
    void TearDown() override {
        // The observer captures this fixture and is held statically, so it has to be removed
        // before the fixture goes away.
        Ostra::Internal::EventQueue::SetDeliveryObserver({});
        engine::Screen::ResetToDefault();
        RuntimeFixture::TearDown();
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, fields] : trace) names.push_back(name);
        return names;
    }
    // Returns the first event of that name; later ones can only be seen through Names. The
    // reference points into the trace, so it should not be kept across further frames.
    const nlohmann::ordered_json& Fields(const std::string& name) const {
        for (const auto& [n, fields] : trace)
            if (n == name) return fields;
        // ADD_FAILURE does not leave the function, so a static null value gives the returned
        // reference something lasting to refer to.
        static const nlohmann::ordered_json none;
        ADD_FAILURE() << "no " << name << " was raised";
        return none;
    }
    // Drags from `from` by `by` in `steps` even moves, one frame each.
    void Drag(glm::vec2 from, glm::vec2 by, int steps) {
        // Counting from 1 skips the starting point, which the press has already reported, and
        // makes the last move land exactly on from + by.
        for (int i = 1; i <= steps; ++i) {
            Input::InjectPointerMove(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1);
        }
    }

    std::vector<std::pair<std::string, nlohmann::ordered_json>> trace;
};

// Positions have y pointing up, so a y change of -200 is downwards. Each step moves equally far on
// both axes, so the tie holds at whichever step the swipe is reported.
TEST_F(TouchInputManagerTest, DragRightAndDownIsTapHoldSwipeDownThenHoldEnd) {
    const glm::vec2 start{200, 600};
    Input::InjectPointerDown(start);
    Frames(1);
    Drag(start, {200, -200}, 10);
    Input::InjectPointerUp(start + glm::vec2(200, -200));
    Frames(1);
    EXPECT_THAT(Names(), ElementsAre("TapDetected", "HoldStartDetected", "SwipeStartDetected", "SwipeEndDetected",
                                     "HoldEndDetected"));
    EXPECT_EQ(Fields("SwipeEndDetected")["Direction"], "Down") << "a tie of |dx| and |dy| counts as vertical";
    EXPECT_EQ(Fields("TapDetected")["Position"], nlohmann::ordered_json::parse("[200.0, 600.0]"));
    EXPECT_EQ(Fields("HoldEndDetected")["Position"], nlohmann::ordered_json::parse("[400.0, 400.0]"));
}

// Press and release arrive in the same frame, yet the hold's end is reported one frame later, with
// a duration of one frame.
TEST_F(TouchInputManagerTest, QuickPressAndReleaseInPlaceIsNoSwipe) {
    Input::InjectPointerDown({100, 100});
    Input::InjectPointerUp({100, 100});
    Frames(1);
    EXPECT_THAT(Names(), ElementsAre("TapDetected", "HoldStartDetected", "SwipeStartDetected"));
    Frames(1);
    EXPECT_THAT(Names(), ElementsAre("TapDetected", "HoldStartDetected", "SwipeStartDetected", "HoldEndDetected"));
    EXPECT_FLOAT_EQ(Fields("HoldEndDetected")["Duration"].get<float>(), kFrame) << "the release frame only";
}

// At a width of 1080 the limit is 108 pixels and has to be exceeded: 100 and 108 report nothing,
// 109 does. The pointer stays down throughout, which is why no hold end appears in the counts.
TEST_F(TouchInputManagerTest, SwipeOnceAPressPastATenthOfTheScreenWidth) {
    engine::Screen::SetSize(1080, 1920);
    Input::InjectPointerDown({0, 500});
    Frames(1);
    Drag({0, 500}, {100, 0}, 5);
    EXPECT_THAT(Names(), ElementsAre("TapDetected", "HoldStartDetected", "SwipeStartDetected")) << "100 of 1080 is no swipe";
    Input::InjectPointerMove({108, 500});
    Frames(1);
    EXPECT_EQ(Names().size(), 3u) << "exactly a tenth is not above it";
    Input::InjectPointerMove({109, 500});
    Frames(1);
    ASSERT_EQ(Names().size(), 4u);
    EXPECT_EQ(Fields("SwipeEndDetected")["Direction"], "Right");
    EXPECT_EQ(Fields("SwipeEndDetected")["EndPosition"], nlohmann::ordered_json::parse("[109.0, 500.0]"));
    Drag({109, 500}, {391, 0}, 4);
    EXPECT_EQ(Names().size(), 4u) << "the rest of the press reports no further swipe";
}

TEST_F(TouchInputManagerTest, SwipeThatStartsOverTheInterfaceIsOverUI) {
    Input::SetUIRaycast([](glm::vec2 p) { return p.y > 800; });  // a button bar at the top
    Input::InjectPointerDown({270, 850});
    Frames(1);
    // The first of the three moves already takes the pointer from 850 to 750, off the bar, so the
    // flag has to be remembered from the press.
    Drag({270, 850}, {0, -300}, 3);
    EXPECT_EQ(Fields("TapDetected")["IsOverUI"], true);
    EXPECT_EQ(Fields("SwipeEndDetected")["IsOverUI"], true) << "started on the button, ended on open screen";
    EXPECT_EQ(Fields("SwipeEndDetected")["Direction"], "Down");
}

// Five frames run in all, but the one that sees the press adds nothing: three held frames and the
// release frame make four.
TEST_F(TouchInputManagerTest, HoldDurationIsRealTimeFromTheFramesAfterThePress) {
    engine::Time::SetTimeScale(0);  // a paused game still times holds
    Input::InjectPointerDown({10, 10});
    Frames(4);
    Input::InjectPointerUp({10, 10});
    Frames(1);
    engine::Time::SetTimeScale(1);
    EXPECT_NEAR(Fields("HoldEndDetected")["Duration"].get<float>(), 4 * kFrame, 1e-5);
}

// The vertical axis wins unless |dx| is strictly larger, and up needs a positive dy. That is why
// (5, 5) is Up, (5, -5) is Down and no movement at all also comes out as Down.
TEST(SwipeDirectionTest, LargerAxisWinsTiesAreVertical) {
    const struct {
        glm::vec2 end;
        SwipeDirection expected;
    } cases[] = {
        {{10, 3}, SwipeDirection::Right}, {{-10, 3}, SwipeDirection::Left}, {{3, 10}, SwipeDirection::Up},
        {{3, -10}, SwipeDirection::Down}, {{5, 5}, SwipeDirection::Up},     {{-5, -5}, SwipeDirection::Down},
        {{5, -5}, SwipeDirection::Down},  {{0, 0}, SwipeDirection::Down},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TouchInputManager::CalculateSwipeDirection({0, 0}, c.end), c.expected) << c.end.x << ", " << c.end.y;
}

}  // namespace
