// The script format: what each action does and when, and the messages for bad scripts.
#include "app/ScriptRunner.h"
#include "engine/core/Time.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

using gatefall::Script;
using gatefall::ScriptRunner;

namespace {

// Records what the script did, with the frame it did it in.
class RecordingTarget : public gatefall::ScriptTarget {
public:
    // Each entry is the frame number, a colon and the call, so one list comparison checks order
    // and timing together.
    std::vector<std::string> calls;
    void Note(const std::string& what) { calls.push_back(std::to_string(engine::Time::FrameCount()) + ":" + what); }
    // The cast drops the fraction: 66.67 is written as 66.
    static std::string At(glm::vec2 p) { return "(" + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + ")"; }
    void PointerDown(glm::vec2 p) override { Note("down" + At(p)); }
    void PointerMove(glm::vec2 p) override { Note("move" + At(p)); }
    void PointerUp(glm::vec2 p) override { Note("up" + At(p)); }
    void BackKey() override { Note("back"); }
    void Focus(bool f) override { Note(f ? "focus" : "blur"); }
    void Pause(bool p) override { Note(p ? "pause" : "resume"); }
    // Returning false stands for a path with no object. The call is noted first, so a failed press
    // still shows in the list.
    bool Press(const std::string& path) override {
        Note("press " + path);
        return path != "Missing";
    }
    void Screenshot(const std::string& file) override { Note("shot " + file); }
    // Without a value the note has no suffix, which tells a plain toggle from one that asks for on
    // or off.
    bool Toggle(const std::string& path, std::optional<bool> value) override {
        Note("toggle " + path + (value ? (*value ? " on" : " off") : ""));
        return path != "Missing";
    }
    bool Slide(const std::string& path, float value) override {
        Note("slide " + path + " " + std::to_string(static_cast<int>(value)));
        return path != "Missing";
    }
    // Written in the script's order of x, y, width and height.
    void SafeArea(const glm::vec4& r) override {
        Note("safe " + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + "," + std::to_string(int(r.z)) + "," + std::to_string(int(r.w)));
    }
};

// Plays scripts as a system of the fixture's runtime against a recording target. A test calls Run,
// lets frames pass with Frames, then compares the target's calls and the log.
class ScriptRunnerTest : public testing_support::RuntimeFixture {
protected:
    // The text has to be a valid script, since Parse throws otherwise. The file name goes to the
    // runner as well, whose warnings start with it.
    ScriptRunner& Run(const std::string& text) {
        return Rt().AddSystem<ScriptRunner>(Script::Parse("s.json", text), "s.json", target);
    }
    RecordingTarget target;
};

// The first wait takes two frames, 0 to 2, and 0.05 seconds take three, 2 to 5. Actions that take
// no time share frame 5. The tap is down in frame 5 and up in 6, and the drag starts in that same
// frame.
TEST_F(ScriptRunnerTest, ActionsRunInOrderAndWaitsTakeTheirTime) {
    ScriptRunner& runner = Run(R"([
        {"do": "back"}, {"do": "wait", "frames": 2}, {"do": "back"},
        {"do": "wait", "seconds": 0.05}, {"do": "focus", "value": false}, {"do": "pause", "value": true},
        {"do": "press", "path": "Level/Start/Lid"}, {"do": "press", "path": "Missing"},
        {"do": "tap", "at": [10, 20]},
        {"do": "drag", "from": [0, 0], "to": [200, 200], "seconds": 0.05},
        {"do": "screenshot", "file": "a.png"}])");
    // The last action falls in frame 9, so 20 frames are enough for the runner to finish.
    Frames(20);
    EXPECT_TRUE(runner.Finished());
    // The drag covers 200 pixels in three frames: 200 / 3 = 66.67 and 400 / 3 = 133.33, noted as
    // 66 and 133. The last move lands on the end point before the pointer goes up in the same
    // frame.
    EXPECT_THAT(target.calls,
                testing::ElementsAre("0:back", "2:back", "5:blur", "5:pause", "5:press Level/Start/Lid", "5:press Missing",
                                     "5:down(10,20)", "6:up(10,20)", "6:down(0,0)", "7:move(66,66)", "8:move(133,133)",
                                     "9:move(200,200)", "9:up(200,200)", "9:shot a.png"));
    // Actions are counted from 0, waits included, so [7] is the second press. It only warns, and
    // the script goes on.
    EXPECT_TRUE(log.Contains("s.json: [7].path: no object at \"Missing\" to press", engine::LogLevel::Warning));
}

// A press and the screenshot after it share a frame, but the action after a screenshot waits for
// the next one: the first shot falls in frame 0 and the press on Play in frame 1. Run at once,
// that press could already show in the picture.
TEST_F(ScriptRunnerTest, AScreenshotShowsTheFrameBeforeTheNextActionActs) {
    Run(R"([{"do": "press", "path": "UI/Policy/Accept"}, {"do": "screenshot", "file": "policy.png"},
            {"do": "press", "path": "UI/Home/Play"}, {"do": "screenshot", "file": "home.png"}, {"do": "back"}])");
    Frames(5);
    EXPECT_THAT(target.calls, testing::ElementsAre("0:press UI/Policy/Accept", "0:shot policy.png", "1:press UI/Home/Play",
                                                   "1:shot home.png", "2:back"));
}

// None of these actions takes time, so one frame has to be enough for all six, the two with a
// missing path included.
TEST_F(ScriptRunnerTest, UIActionsReachTheTargetInOneFrame) {
    Run(R"([
        {"do": "toggle", "path": "UI/Settings/Sound"}, {"do": "toggle", "path": "UI/Settings/Music", "value": false},
        {"do": "slide", "path": "UI/Home/Level", "value": 7}, {"do": "safe-area", "rect": [0, 40, 540, 880]},
        {"do": "toggle", "path": "Missing"}, {"do": "slide", "path": "Missing", "value": 1}])");
    Frames(1);
    EXPECT_THAT(target.calls, testing::ElementsAre("0:toggle UI/Settings/Sound", "0:toggle UI/Settings/Music off",
                                                   "0:slide UI/Home/Level 7", "0:safe 0,40,540,880", "0:toggle Missing",
                                                   "0:slide Missing 1"));
    // Indexes 4 and 5 are the two missing paths; the wording tells a toggle from a slider.
    EXPECT_TRUE(log.Contains("s.json: [4].path: no toggle at \"Missing\"", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("s.json: [5].path: no slider at \"Missing\"", engine::LogLevel::Warning));
}

// One script that must not parse. The text is a std::string because the deep nesting case builds
// its 10000 characters at run time; the message is a part of the expected error and need not be
// all of it.
struct BadScript {
    // Also becomes the end of the test's name, so GoogleTest needs it unique and without spaces or
    // punctuation.
    const char* name;
    std::string text;
    const char* message;
};
// GoogleTest finds this by the argument's type and shows the short name of a case instead of the
// bytes of the struct.
void PrintTo(const BadScript& c, std::ostream* os) { *os << c.name; }

class BadScripts : public testing::TestWithParam<BadScript> {};

// Passes only when Parse throws a ContentError that holds the expected part. An exception of
// another type is not caught here, and GoogleTest reports it as a failure.
TEST_P(BadScripts, NameTheFileTheActionAndTheProblem) {
    try {
        Script::Parse("s.json", GetParam().text);
        // Reached when Parse accepts the script.
        FAIL() << "expected an error";
    } catch (const engine::ContentError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(GetParam().message));
    }
}

// Columns count from 1: "[{" has two characters, so the error for its missing rest is at column 3,
// and 1e400 is reported where the number starts, at column 44. The nesting limit of 100 is passed
// by the 101st bracket, hence column 101. 3000000000 is a whole number but above the int32_t
// maximum of 2147483647, and 2027-02-30 has the form of a date but names no real day. Points are
// checked against a screen of 540 by 960 pixels.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadScripts,
    testing::Values(BadScript{"NotJson", "[{", "s.json: line 1, column 3: malformed JSON"},
                    BadScript{"NotAList", R"({"do": "back"})", "s.json: a script is a list of actions"},
                    BadScript{"NoDo", R"([{"wait": 1}])", "s.json: [0]: an action needs"},
                    BadScript{"UnknownAction", R"([{"do": "back"}, {"do": "jump"}])", "s.json: [1].do: unknown action \"jump\""},
                    BadScript{"UnknownKey", R"([{"do": "back", "twice": true}])", "[0].twice: unknown key for \"back\""},
                    BadScript{"WaitNeedsOne", R"([{"do": "wait"}])", "[0]: \"wait\" takes either \"seconds\" or \"frames\""},
                    BadScript{"NegativeWait", R"([{"do": "wait", "seconds": -1}])", "[0].seconds: expected a number of at least 0"},
                    BadScript{"BadPoint", R"([{"do": "tap", "at": [1]}])", "[0].at: expected [x, y] in screen pixels"},
                    BadScript{"FocusNeedsBool", R"([{"do": "focus", "value": "no"}])", "[0].value: expected true or false"},
                    BadScript{"NumberBeyondDouble", R"([{"do": "back"}, {"do": "wait", "seconds": 1e400}])",
                              "s.json: line 1, column 44: malformed JSON (number overflow parsing '1e400')"},
                    BadScript{"FramesBeyondInt", R"([{"do": "wait", "frames": 3000000000}])",
                              "[0].frames: expected a whole number from 0 to 2147483647, found 3000000000"},
                    BadScript{"FramesNotWhole", R"([{"do": "wait", "frames": 2.9}])", "[0].frames: expected a whole number"},
                    BadScript{"FramesNegative", R"([{"do": "wait", "frames": -1}])", "[0].frames: expected a whole number"},
                    BadScript{"DragBeyondTheScreen", R"([{"do": "drag", "from": [10, 10], "to": [1000000000, 0]}])",
                              "s.json: [0].to: [1000000000, 0] is outside the screen (0 to 540 by 0 to 960 pixels)"},
                    BadScript{"TapLeftOfTheScreen", R"([{"do": "tap", "at": [-1, 5]}])", "[0].at: [-1, 5] is outside the screen"},
                    BadScript{"NestedTooDeep", std::string(5000, '[') + std::string(5000, ']'),
                              "s.json: line 1, column 101: nested deeper than 100 lists and objects"},
                    BadScript{"ToggleValueNeedsBool", R"([{"do": "toggle", "path": "UI/Sound", "value": 1}])", "[0].value: expected true or false"},
                    BadScript{"ToggleNeedsPath", R"([{"do": "toggle"}])", "[0].path: expected a text"},
                    BadScript{"ClockNotADate", R"([{"do": "clock", "at": "tomorrow"}])", "[0].at: expected a local date and time"},
                    BadScript{"ClockNoSuchDay", R"([{"do": "clock", "at": "2027-02-30"}])", "[0].at: expected a local date and time"},
                    BadScript{"SlideNeedsValue", R"([{"do": "slide", "path": "UI/Level"}])", "[0].value: expected a number"},
                    BadScript{"SafeAreaNeedsFourNumbers", R"([{"do": "safe-area", "rect": [0, 0, 540]}])", "[0].rect: expected [x, y, width, height]"},
                    BadScript{"SafeAreaNeedsASize", R"([{"do": "safe-area", "rect": [0, 0, 540, 0]}])", "with a positive width and height"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
