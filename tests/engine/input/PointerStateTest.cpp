// The primary pointer and the back key as frames see them: presses, releases and moves from the
// one queue, at most one press or release a frame, the first pointer winning over later ones;
// and focus and pause reaching the scene's components.
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <functional>

using namespace engine;

namespace {

using Kind = PlatformEvent::Kind;

// What one frame should report. The defaults describe a pointer that was never touched: nothing
// pressed, position at the origin.
struct Seen {
    bool down = false, held = false, up = false;
    glm::vec2 position{0.0f};
};

struct Case {
    const char* name;
    // Events queued before each frame, and what that frame sees.
    std::vector<std::pair<std::vector<PlatformEvent>, Seen>> frames;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure
// instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Id -1 is the mouse and ids from 0 up are fingers. The difference matters for moves: the mouse
// moves the pointer while nothing is pressed, a finger does not.
PlatformEvent Down(glm::vec2 p, int id = -1) { return {Kind::PointerDown, p, id}; }
PlatformEvent Up(glm::vec2 p, int id = -1) { return {Kind::PointerUp, p, id}; }
PlatformEvent Move(glm::vec2 p, int id = -1) { return {Kind::PointerMove, p, id}; }

class PointerStateTest : public testing_support::RuntimeFixture, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override { Rt().AddSystem<InputSystem>(); }
};

TEST_P(PointerStateTest, FramesSeeTheQueuedPointer) {
    int frame = 0;
    for (const auto& [events, expected] : GetParam().frames) {
        // A frame's events are all queued before it runs. An event the frame does not take stays
        // in the queue, and a later entry with an empty event list shows when it comes out.
        for (const PlatformEvent& e : events) Input::Queue(e);
        Frames(1);
        ++frame;
        EXPECT_EQ(Input::PointerDown(), expected.down) << "frame " << frame;
        EXPECT_EQ(Input::PointerHeld(), expected.held) << "frame " << frame;
        EXPECT_EQ(Input::PointerUp(), expected.up) << "frame " << frame;
        EXPECT_EQ(Input::PointerPosition(), expected.position) << "frame " << frame;
    }
}

// An entry reads {events, {down, held, up, position}}. Held is already true in the frame of the
// press and already false in that of the release. With Down(5, 5) and Up(6, 6) queued together,
// frame 1 takes the press and stops, frame 2 takes the release at (6, 6), and frame 3 keeps only
// the position. Events of a second finger are dropped without using up the frame: after the
// ignored Up at (130, 130), the first finger's move to (2, 2) still applies in the same frame.
INSTANTIATE_TEST_SUITE_P(
    Sequences, PointerStateTest,
    testing::Values(
        Case{"PressHoldRelease",
             {{{Down({10, 20})}, {true, true, false, {10, 20}}},
              {{}, {false, true, false, {10, 20}}},
              {{Up({12, 22})}, {false, false, true, {12, 22}}},
              {{}, {false, false, false, {12, 22}}}}},
        Case{"PressAndReleaseQueuedTogetherTakeTwoFrames",
             {{{Down({5, 5}), Up({6, 6})}, {true, true, false, {5, 5}}},
              {{}, {false, false, true, {6, 6}}},
              {{}, {false, false, false, {6, 6}}}}},
        Case{"AllMovesOfAFrameApplyTheLastWins",
             {{{Down({0, 0})}, {true, true, false, {0, 0}}},
              {{Move({10, 0}), Move({20, 5})}, {false, true, false, {20, 5}}}}},
        Case{"AMoveAfterTheReleaseWaitsForTheNextFrame",
             {{{Down({0, 0})}, {true, true, false, {0, 0}}},
              {{Up({3, 3}), Move({50, 50})}, {false, false, true, {3, 3}}},
              {{}, {false, false, false, {50, 50}}}}},
        Case{"ReleaseAndNewPressQueuedTogetherTakeTwoFrames",
             {{{Down({0, 0})}, {true, true, false, {0, 0}}},
              {{Up({1, 1}), Down({9, 9})}, {false, false, true, {1, 1}}},
              {{}, {true, true, false, {9, 9}}}}},
        Case{"ASecondFingerIsIgnoredWhileTheFirstIsDown",
             {{{Down({1, 1}, 0)}, {true, true, false, {1, 1}}},
              {{Down({100, 100}, 1), Move({120, 120}, 1)}, {false, true, false, {1, 1}}},
              {{Up({130, 130}, 1), Move({2, 2}, 0)}, {false, true, false, {2, 2}}},
              {{Up({3, 3}, 0)}, {false, false, true, {3, 3}}}}},
        Case{"TheMouseHoversButATouchMovesOnlyWhileDown",
             {{{Move({40, 40}), Move({7, 7}, 0)}, {false, false, false, {40, 40}}}}},
        Case{"AReleaseWithoutAPressIsNothing",
             {{{Up({5, 5})}, {false, false, false, {0, 0}}}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

class InputTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override { Rt().AddSystem<InputSystem>(); }
};

TEST_F(InputTest, ScriptedDragReportsDeltaAndBelongsToThePressingPointer) {
    Input::InjectPointerDown({100, 100}, 0);
    // No id is given, yet the move applies to finger 0, because an injected move belongs to the
    // pointer that is pressed. It also applies in the frame of the press; only a further press or
    // release would have to wait.
    Input::InjectPointerMove({130, 90});
    Frames(1);
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_EQ(Input::PointerId(), 0);
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(130, 90)) << "the move was queued after the press";
    Input::InjectPointerMove({150, 60});
    Frames(1);
    // Measured from the last frame's position: (150, 60) - (130, 90) = (20, -30).
    EXPECT_EQ(Input::PointerDelta(), glm::vec2(20, -30));
    Input::InjectPointerUp({150, 60});
    Frames(1);
    EXPECT_TRUE(Input::PointerUp());
}

TEST_F(InputTest, BackKeyGoesDownOncePerPress) {
    Input::InjectBackKey();
    Input::InjectBackKey();
    std::vector<bool> seen;
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        seen.push_back(Input::BackKeyDown());
    }
    // Two presses queued together come out one a frame, and the third frame shows that the key
    // does not stay down.
    EXPECT_THAT(seen, testing::ElementsAre(true, true, false));
}

TEST_F(InputTest, UIRaycastHookDecidesWhatIsOverUI) {
    EXPECT_FALSE(Input::IsOverUI({10, 10})) << "no interface installed: nothing is over it";
    Input::SetUIRaycast([](glm::vec2 p) { return p.y > 900; });
    EXPECT_TRUE(Input::IsOverUI({10, 950}));
    EXPECT_FALSE(Input::IsOverUI({10, 10}));
}

// Keeps focus and pause calls in one list, so the order between the two kinds can be checked as
// well.
class AppListener : public Component {
    GF_TYPE(AppListener, Component)
public:
    std::vector<std::string> heard;
    void OnApplicationFocus(bool focus) override { heard.push_back(focus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
};

TEST_F(InputTest, FocusAndPauseReachEnabledActiveComponentsInOrder) {
    auto* listening = ActiveScene().CreateGameObject("a")->AddComponent<AppListener>();
    auto* disabled = ActiveScene().CreateGameObject("b")->AddComponent<AppListener>();
    disabled->SetEnabled(false);
    auto* inactive = ActiveScene().CreateGameObject("c")->AddComponent<AppListener>();
    // Disabling the component and deactivating its object are separate ways of being left out, so
    // both are tried.
    inactive->GetGameObject().SetActive(false);
    Input::InjectFocus(false);
    // Queued in the same frame as the focus change. Four events are heard within two frames, so
    // these are not held to one a frame as presses are.
    Input::InjectPause(true);
    Frames(1);
    Input::InjectPause(false);
    Input::InjectFocus(true);
    Frames(1);
    EXPECT_THAT(listening->heard, testing::ElementsAre("blur", "pause", "resume", "focus"));
    EXPECT_TRUE(disabled->heard.empty());
    EXPECT_TRUE(inactive->heard.empty());
}

TEST_F(InputTest, NothingQueuedSurvivesANewInputSystem) {
    Input::InjectPointerDown({1, 1});
    Input::SetUIRaycast([](glm::vec2) { return true; });
    // Constructing it is enough to clear the queue and the hook, which are shared by the whole
    // process. The frame below is run by the fixture's own system, which then finds no press left.
    InputSystem fresh;
    EXPECT_FALSE(Input::IsOverUI({1, 1}));
    Frames(1);
    EXPECT_FALSE(Input::PointerHeld());
}

}  // namespace
