// Whole runs of the gatefall command, as a player, designer or QA engineer starts it.
#include "engine/platform/SqlitePrefsStore.h"
#include "tests/scenario/GatefallRun.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using scenario::LinesWith;
using scenario::RunGatefall;
using scenario::RunResult;

// Starts the real game executable as a separate process and judges it from outside: by its exit
// code, its printed lines, its stored data and its pictures. A test typically writes a JSON script
// into the fixture's folder, builds the argument line and hands it to RunGatefall, which returns
// once the process has ended; LinesWith then picks the traced events or log lines out of the
// output. Runs of one test that use the same data folder share stored progress, so comparisons of
// two first starts take a second TempFolder. Tables of similar cases go through parameterized
// fixtures derived from this one.
class HeadlessRun : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so scripts, assets and stored data of
    // one test do not reach another.
    testing_support::TempFolder folder;
    // The leading space lets a test append this straight to its other arguments. Each call gives
    // the same path, so a second run in the same test finds what the first one stored.
    std::string DataDir() const { return " --data-dir " + (folder.Path() / "data").string(); }
};

// The script is the only thing that ends this run: a headless run given neither --frames nor
// --seconds stops when its script is done.
TEST_F(HeadlessRun, BackKeyTwiceTracesTwoEscapeClicked) {
    const auto script = folder.Write("back.json", R"([{"do": "wait", "frames": 2}, {"do": "back"}, {"do": "wait", "frames": 3}, {"do": "back"}, {"do": "wait", "frames": 2}])");
    // Frames count from 0, and an action starts in the frame its predecessor finished.
    const RunResult run = RunGatefall("--headless --script " + script.string() + " --trace -" + DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.out;
    const auto escapes = LinesWith(run.out, "\"event\":\"EscapeClicked\"");
    // An assertion that leaves the test, because the checks below index the first two lines.
    ASSERT_EQ(escapes.size(), 2u) << run.out;
    // The first wait passes frames 0 and 1, so the first back falls in frame 2. The wait of 3
    // starts in that same frame and passes 2, 3 and 4, which puts the second back in frame 5.
    EXPECT_THAT(escapes[0], testing::StartsWith("{\"frame\":2,"));
    EXPECT_THAT(escapes[1], testing::StartsWith("{\"frame\":5,"));
}

TEST_F(HeadlessRun, SameSeedSameTrace) {
    const std::string args = "--headless --seconds 3 --seed 7 --trace -";
    const RunResult first = RunGatefall(args + DataDir());
    // The second run needs a folder of its own; on the first one's folder it would start from
    // whatever that run had stored, and not as a first start.
    testing_support::TempFolder other;
    const RunResult second = RunGatefall(args + " --data-dir " + (other.Path() / "data").string());
    EXPECT_EQ(first.exitCode, 0) << first.out;
    // Only traced events are compared, in order and with their frame numbers. Other output, which
    // need not repeat from run to run, is left out.
    EXPECT_EQ(LinesWith(first.out, "\"event\""), LinesWith(second.out, "\"event\""));
}

TEST_F(HeadlessRun, ScriptedDragTracesTheGesturesInOrder) {
    // A scene with nothing but the input component, used in place of the game's own through
    // --assets, so the drag meets no buttons or level on its way.
    folder.Write("assets/scenes/main.json", R"({"objects": [{"name": "Input", "components": [{"type": "TouchInputManager"}]}]})");
    // 200 px right and 200 px down: a tie, which counts as vertical.
    const auto script = folder.Write("drag.json", R"([{"do": "wait", "frames": 2}, {"do": "drag", "from": [170, 600], "to": [370, 400], "seconds": 0.5}, {"do": "wait", "frames": 2}])");
    const RunResult run = RunGatefall("--headless --script " + script.string() + " --trace - --assets " +
                                      (folder.Path() / "assets").string() + DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.out;
    std::vector<std::string> gestures;
    // The closing quote in the search text ties the match to names that end in Detected, which
    // gathers all the gesture types with one search. Each matching line must be a whole JSON
    // object, or the parse throws.
    for (const auto& line : LinesWith(run.out, "Detected\"")) gestures.push_back(nlohmann::json::parse(line)["event"]);
    // The exact list in order: one drag counts as a tap, a hold and a swipe at once, and the swipe
    // must end before the hold does.
    EXPECT_THAT(gestures, testing::ElementsAre("TapDetected", "HoldStartDetected", "SwipeStartDetected",
                                               "SwipeEndDetected", "HoldEndDetected"));
    const auto swipes = LinesWith(run.out, "\"event\":\"SwipeEndDetected\"");
    ASSERT_EQ(swipes.size(), 1u);
    // Script positions have y growing upwards, so going from y 600 to y 400 is a move down. With x
    // changing by the same 200, a horizontal winner would give another direction here.
    EXPECT_EQ(nlohmann::json::parse(swipes[0])["Direction"], "Down");
}

TEST_F(HeadlessRun, ASecondGameOnTheSameDataFolderIsRefused) {
    const auto data = folder.Path() / "data";
    // Forked by hand because RunGatefall would wait for the run to end. The test needs this game
    // alive beside the second one, and its process id to compare and to kill.
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        execl(GF_GATEFALL_EXE, "gatefall", "--headless", "--seconds", "100000", "--data-dir", data.c_str(), nullptr);
        // Reached only when execl fails. _exit ends the child at once, so the copy of the test
        // program does not go on running tests or the parent's exit handlers.
        _exit(127);
    }
    // The first game writes its process id into the lock file once it holds the folder.
    const auto lockFile = data / "gatefall.lock";
    std::string holder;
    // Polls for at most 500 times 10 ms, about 5 seconds. While the file is missing or still empty
    // the read leaves holder empty and the loop goes on; after the limit the comparison with the
    // process id fails instead of the test hanging.
    for (int wait = 0; wait < 500 && holder.empty(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream(lockFile) >> holder;
    }
    // Bounded to one frame, so that this run ends by itself even if it is wrongly let in.
    const RunResult second = RunGatefall("--headless --frames 1" + DataDir());
    // The first game is killed before anything is asserted: a failed ASSERT leaves the test at
    // once and would leave a game behind that was started for 100000 seconds. SIGKILL cannot be
    // handled, so the game gets no chance to release the folder itself.
    kill(first, SIGKILL);
    // Waits until the process is really gone and collects it; without this the third run could
    // start while the folder is still held.
    waitpid(first, nullptr, 0);
    ASSERT_EQ(holder, std::to_string(first));
    EXPECT_EQ(second.exitCode, 2) << second.out;
    EXPECT_THAT(second.out, testing::HasSubstr("data folder " + data.string() + ": is in use by another running game"));
    // The first one's end, even by a kill, frees the folder.
    const RunResult third = RunGatefall("--headless --frames 1" + DataDir());
    EXPECT_EQ(third.exitCode, 0) << third.out;
}

// Stored progress the JSON reader refuses (a number no double holds) is kept aside with one error
// line, and the game starts the saved level as on a first run.
TEST_F(HeadlessRun, UnreadableStoredProgressIsKeptAsideAndTheLevelSpawns) {
    const auto data = folder.Path() / "data";
    {
        // The inner block closes this store before the game opens the same folder.
        engine::SqlitePrefsStore store(data);
        // Written as raw text, since 1e400 lies beyond the largest double (about 1.8e308) and
        // could not be produced from a number.
        store.SetString("DefaultGameState", R"([{"$type": "LevelIndexSavable, Gatefall", "Value": 1e400}])");
    }
    const RunResult run = RunGatefall("--headless --frames 2 --trace -" + DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(LinesWith(run.out, "\"event\":\"LevelSpawned\"").size(), 1u) << run.out;
    EXPECT_THAT(run.out, testing::HasSubstr("\"DefaultGameState\" cannot be read"));
    const engine::SqlitePrefsStore stored(data, engine::SqlitePrefsStore::Access::ReadOnly);
    bool keptAside = false;
    // The key only has to begin with this prefix, as the rest of it is not fixed; rfind with
    // position 0 is a starts-with test. The value is read as a string only after the key has
    // matched, because std::get throws on an entry of another type. Finding 1e400 in it shows that
    // the original text was kept.
    for (const auto& entry : stored.Entries())
        keptAside = keptAside || (entry.key.rfind("DefaultGameState.unreadable-", 0) == 0 &&
                                  std::get<std::string>(entry.value).find("1e400") != std::string::npos);
    EXPECT_TRUE(keptAside);
}

// Each traced event without its frame number, and the frame number.
struct Traced {
    std::string body;
    // Held apart from the body so that two runs can be compared event by event while the delay
    // between them is measured separately.
    int64_t frame;
};

std::vector<Traced> TracedEvents(const std::string& out) {
    std::vector<Traced> events;
    for (const auto& line : LinesWith(out, "\"event\"")) {
        // The ordered variant keeps the fields as the game wrote them, so a changed field order
        // counts as a difference too; the plain json type would sort them.
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(line);
        const int64_t frame = json["frame"];
        json.erase("frame");
        events.push_back({json.dump(), frame});
    }
    return events;
}

// The app put into the background just after the lid opens: the level waits for it, and on the
// resume plays out exactly as it would have, at the same game times, only later in frames.
TEST_F(HeadlessRun, PausedAppStandsStillAndThenPlaysOnAsIfNeverPaused) {
    // Both scripts share this beginning, so the two runs are the same up to the moment of the
    // pause, 0.2 seconds after the lid is pressed.
    const std::string play = R"({"do": "wait", "frames": 2}, {"do": "press", "path": "UI/Policy/Accept"}, {"do": "wait", "frames": 20},
        {"do": "press", "path": "UI/Home/Play"}, {"do": "wait", "seconds": 1.5}, {"do": "press", "path": "Level/Start/Lid"},
        {"do": "wait", "seconds": 0.2})";
    const auto straight = folder.Write("straight.json", "[" + play + R"(, {"do": "wait", "seconds": 8}])");
    const auto paused = folder.Write("paused.json", "[" + play + R"(, {"do": "pause", "value": true}, {"do": "wait", "seconds": 3},
        {"do": "pause", "value": false}, {"do": "wait", "seconds": 8}])");
    const RunResult reference = RunGatefall("--headless --seed 3 --trace - --script " + straight.string() + DataDir());
    // A fresh folder, because the reference run has completed level 0 and the paused run must
    // start as a new player too.
    testing_support::TempFolder other;
    const RunResult run = RunGatefall("--headless --seed 3 --trace - --script " + paused.string() + " --data-dir " +
                                      (other.Path() / "data").string());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // Makes sure the reference really plays the level to its end; otherwise the comparison could
    // pass on a few events from before the pause.
    ASSERT_THAT(LinesWith(reference.out, "\"event\":\"LevelFinished\",\"LevelIndex\":0,\"LevelResult\":\"Completed\""), testing::SizeIs(1)) << reference.out;

    const std::vector<Traced> expected = TracedEvents(reference.out), actual = TracedEvents(run.out);
    // Equal counts also mean that pausing and resuming add no event of their own to the trace.
    ASSERT_EQ(actual.size(), expected.size()) << run.out;
    int64_t shift = 0;
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].body, expected[i].body) << "event " << i;
        const int64_t later = actual[i].frame - expected[i].frame;
        // The delay may jump once, from 0 to at least 180 frames, which is 3 seconds at 60 frames
        // a second, and must then stay the same. For example 0, 0, 181, 181 passes, while 0, 181,
        // 182 fails at the last event. Since shift takes each new value, one wrong jump is
        // reported once and not again for every event after it.
        EXPECT_TRUE(later == shift || (shift == 0 && later >= 180)) << "event " << i << " came " << later << " frames late";
        shift = later;
    }
    // If no event came after the pause, the loop would pass with a shift of 0, so the jump itself
    // is required here.
    EXPECT_GE(shift, 180) << "the level went on while the app was paused";
}

// A run bounded by game time whose script leaves an ad up: no game time passes behind the ad, so
// the run ends when the script does, saying why.
TEST_F(HeadlessRun, ARunWhoseScriptEndsUnderAnAdEndsThere) {
    const auto script = folder.Write("ad.json", R"([{"do": "wait", "frames": 2}, {"do": "press", "path": "UI/Policy/Accept"},
        {"do": "wait", "seconds": 3}, {"do": "press", "path": "UI/Currency/Gain"}, {"do": "wait", "frames": 5}])");
    // The 30 seconds are far more than the script uses, so only the rule for a waiting ad can end
    // this run. The seed is fixed because it decides whether the ad loads.
    const RunResult run = RunGatefall("--headless --seconds 30 --seed 3 --trace - --script " + script.string() + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    ASSERT_THAT(LinesWith(run.out, "\"event\":\"AdStarted\""), testing::SizeIs(1)) << "the seed's first load fills: " << run.out;
    EXPECT_THAT(LinesWith(run.out, "a full-screen ad is still up after the script's last action"), testing::SizeIs(1)) << run.out;
}

// A new player's first minute: the policy screen, the home screen, play, and the back key out of
// the level through the curtain and home again, with the pause marked around it.
TEST_F(HeadlessRun, AcceptPlayAndBackLeaveTheLevelThroughTheCurtain) {
    const auto script = folder.Write("first-minute.json", R"([{"do": "wait", "frames": 2},
        {"do": "press", "path": "UI/Policy/Accept"}, {"do": "wait", "frames": 20},
        {"do": "press", "path": "UI/Home/Play"}, {"do": "wait", "frames": 30},
        {"do": "back"}, {"do": "wait", "frames": 60}])");
    const RunResult run = RunGatefall("--headless --script " + script.string() + " --trace -" + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // Used only as a set of event types to keep; the expected order is checked at the end. Events
    // of other types are ignored, so new ones do not break this test.
    const std::vector<std::string> flow = {"PolicyAccepted", "LevelStartRequested", "LevelStarted", "PauseToggled",
                                           "LevelFinished", "LevelTransitionStarted", "LevelSpawned",
                                           "LevelTransitionFinished"};
    std::vector<std::string> seen;
    for (const auto& line : LinesWith(run.out, "\"event\"")) {
        const nlohmann::json event = nlohmann::json::parse(line);
        const std::string type = event["event"];
        if (std::find(flow.begin(), flow.end(), type) == flow.end()) continue;
        if (seen.empty() && type != "PolicyAccepted") continue;  // the level spawned at start
        // The pause state and the level's result become part of the entry, so the final list tells
        // a pause from a resume and a level left from a level won.
        if (type == "PauseToggled") seen.push_back(type + (event["IsPaused"].get<bool>() ? " true" : " false"));
        else if (type == "LevelFinished") seen.push_back(type + " " + event["LevelResult"].get<std::string>());
        else seen.push_back(type);
    }
    // The game stays paused from before the level is left until the next one has spawned, and
    // resumes before the transition is reported as finished.
    EXPECT_THAT(seen, testing::ElementsAre("PolicyAccepted", "LevelStartRequested", "LevelStarted", "PauseToggled true",
                                           "LevelFinished Exited", "LevelTransitionStarted", "LevelSpawned",
                                           "PauseToggled false", "LevelTransitionFinished"))
        << run.out;
}

// The demonstration screen driven by a script: a switch flipped and the slider moved by their
// scene paths show in the picture (the vibration switch's knob at its right end, the music
// slider's handle at its left end).
TEST_F(HeadlessRun, ScriptedUIActionsShowOnScreen) {
    const auto shot = folder.Path() / "ui.png";
    // The picture's path is spliced into the JSON as it is, so it must hold no quotes or
    // backslashes. One frame passes between the last action and the screenshot.
    const auto script = folder.Write("ui.json", R"([
        {"do": "wait", "frames": 1}, {"do": "toggle", "path": "UI/Panel/Vibration/Switch", "value": true},
        {"do": "slide", "path": "UI/Panel/Music/Slider", "value": 0}, {"do": "press", "path": "UI/Buttons/Shop"},
        {"do": "press", "path": "UI/Panel/Play"}, {"do": "wait", "frames": 1}, {"do": "screenshot", "file": ")" + shot.string() + R"("},
        {"do": "wait", "frames": 1}])");
    const RunResult run = RunGatefall("--headless --scene scenes/ui-demo.json --script " + script.string() + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_THAT(run.out, testing::Not(testing::HasSubstr("[Script]"))) << "every path names a control that takes presses";
    int w = 0, h = 0, channels = 0;
    // The last argument asks for three channels whatever the file holds, so the pixel arithmetic
    // below can count on 3 bytes a pixel; channels receives the file's own number.
    stbi_uc* image = stbi_load(shot.string().c_str(), &w, &h, &channels, 3);
    ASSERT_NE(image, nullptr) << run.out;
    auto at = [&](int x, int y) {  // pixels from the bottom left
        // stb_image stores the top row first, so y is turned over: in a picture 960 high, y 470
        // would be row 960 - 1 - 470 = 489. The cast makes the multiplication run in size_t.
        const stbi_uc* p = image + (static_cast<size_t>(h - 1 - y) * w + x) * 3;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    const struct {
        const char* what;
        int x, y;
        std::array<int, 3> rgb;
    } cases[] = {
        {"the switch's left end shows the green of on", 399, 470, {69, 204, 102}},
        {"its knob has moved to the right end", 441, 470, {255, 255, 255}},
        {"the slider's handle is at the start", 155, 400, {255, 255, 255}},
        {"the track where the handle was is empty", 354, 400, {214, 219, 235}},
    };
    for (const auto& c : cases)
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(at(c.x, c.y)[i], c.rgb[i], 12) << c.what;
    stbi_image_free(image);
}

struct BadStart {
    // Becomes part of the GoogleTest test name, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    const char* sceneText;  // written as the assets' main scene; empty: the game's own assets
    const char* arguments;
    // Text that must appear somewhere in the output; it need not be the whole line.
    const char* message;
};
// GoogleTest finds this by argument lookup and uses it to show the parameter. Without it the
// struct would be printed as raw bytes.
void PrintTo(const BadStart& c, std::ostream* os) { *os << c.name; }

class BadStarts : public HeadlessRun, public testing::WithParamInterface<BadStart> {};

TEST_P(BadStarts, ExitWithCodeTwoAndOneClearMessage) {
    std::string args = std::string(GetParam().arguments) + DataDir();
    // Tests the first character, so an empty string means that the game's own assets are used.
    if (*GetParam().sceneText) {
        folder.Write("assets/scenes/main.json", GetParam().sceneText);
        // The game's icon names, so that an icon's name is checked against them.
        folder.Write("assets/ui/icons.json", testing_support::ReadFileBytes(std::filesystem::path(GF_SHIPPED_ASSETS) / "ui/icons.json"));
        args += " --assets " + (folder.Path() / "assets").string();
    }
    const RunResult run = RunGatefall(args);
    EXPECT_EQ(run.exitCode, 2) << run.out;
    EXPECT_THAT(run.out, testing::HasSubstr(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadStarts,
    testing::Values(
        BadStart{"MalformedScene", "{\"objects\": [\n  {\"name\": \"A\" \"x\": 1}\n]}", "--headless --frames 1",
                 "scenes/main.json: line 2, column 18: malformed JSON"},
        BadStart{"UnknownComponent", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", "--headless --frames 1",
                 "scenes/main.json: objects[0].components[0].type: unknown component type \"Nope\""},
        BadStart{"UnknownOption", "", "--headless --frames 1 --colour red", "--colour"},
        BadStart{"UnknownLanguage", "", "--headless --frames 1 --language Klingon", "unknown language \"Klingon\" (one of Afrikaans"},
        BadStart{"UnknownIcon", R"({"objects": [{"name": "A", "components": [{"type": "Icon", "fields": {"icon": "rocket"}}]}]})",
                 "--headless --frames 1", "scenes/main.json: objects[0].components[0].fields.icon: unknown icon \"rocket\" (not in ui/icons.json); the icons are ad, add, back"},
        BadStart{"MissingFont", R"({"objects": [{"name": "UI", "children": [{"name": "Title", "components": [{"type": "Text", "fields": {"font": "Display"}}]}]}]})",
                 "--headless --frames 1", "the assets hold no single readable FontSet (needed by the text of \"UI/Title\""},
        BadStart{"BadSafeArea", "", "--headless --frames 1 --safe-area 0,0,540", "--safe-area"},
        BadStart{"BadWindowSize", "", "--headless --frames 1 --window-size 540", "--window-size: expected WIDTHxHEIGHT in points from 1 to 8192"},
        BadStart{"BadClock", "", "--headless --frames 1 --clock 05/01/2027", "--clock: expected a local date and time, e.g. 2027-01-05T10:30"},
        BadStart{"MissingScript", "", "--headless --script /nonexistent/script.json", "/nonexistent/script.json: cannot read the script file"},
        BadStart{"NumberBeyondDoubleInScene", R"({"objects": [{"name": "A", "scale": 1e400}]})", "--headless --frames 1",
                 "scenes/main.json: line 1, column 37: malformed JSON (number overflow parsing '1e400')"},
        BadStart{"SecondsNotANumber", "", "--headless --seconds nan", "--seconds: expected a finite number of seconds, 0 or more, found nan"},
        BadStart{"SecondsInfinite", "", "--headless --seconds inf", "--seconds: expected a finite number of seconds, 0 or more, found inf"},
        BadStart{"SecondsNegative", "", "--headless --seconds -1", "--seconds"},
        BadStart{"LevelPastTheLast", "", "--headless --frames 1 --level 2147483647", "--level: Value 2147483647 not in range"},
        BadStart{"UnknownLogLevel", "", "--headless --frames 1 --log-level loud", "--log-level: expected debug, log, warning or error, found loud"}),
    [](const auto& info) { return std::string(info.param.name); });

// A level played with the lid opened: balls spawn, pass gates and land.
constexpr const char* kOpenTheLid =
    R"([{"do": "wait", "seconds": 1}, {"do": "press", "path": "Level/Start/Lid"}, {"do": "wait", "seconds": 4}])";

TEST_F(HeadlessRun, PerBallLinesShowOnlyAtTheDebugLevel) {
    const auto script = folder.Write("lid.json", kOpenTheLid);
    const RunResult normal = RunGatefall("--headless --script " + script.string() + DataDir());
    EXPECT_EQ(normal.exitCode, 0) << normal.out;
    EXPECT_THAT(LinesWith(normal.out, "Balls in play"), testing::IsEmpty()) << normal.out;
    const RunResult debug = RunGatefall("--headless --log-level debug --script " + script.string() + DataDir());
    EXPECT_EQ(debug.exitCode, 0) << debug.out;
    // Also shows that the phrase is really printed, so the empty result of the normal run does not
    // come from a text that no longer exists.
    EXPECT_THAT(LinesWith(debug.out, "debug: [GameManager] Balls in play: 1"), testing::Not(testing::IsEmpty())) << debug.out;
    const RunResult quiet = RunGatefall("--headless --log-level warning --script " + script.string() + DataDir());
    EXPECT_THAT(LinesWith(quiet.out, "[Pallex]"), testing::IsEmpty()) << quiet.out;
}

// The developer panel's level slider: a developer's run (developer mode on) shows it and builds the
// chosen level once; a player's run never shows it, and a script's slide there changes nothing.
TEST_F(HeadlessRun, OnlyADevelopersRunShowsTheLevelSlider) {
    const auto script = folder.Write("slide.json", R"([{"do": "wait", "frames": 2}, {"do": "press", "path": "UI/Policy/Accept"},
        {"do": "wait", "frames": 20}, {"do": "press", "path": "UI/Home/Settings"}, {"do": "wait", "frames": 40},
        {"do": "press", "path": "UI/Settings/Developer"}, {"do": "wait", "frames": 40},
        {"do": "slide", "path": "UI/Developer/LevelSelect/Slider", "value": 5}, {"do": "wait", "frames": 5}])");
    for (const bool developer : {false, true}) {
        // Each pass gets its own folder, so nothing the player's run stores is there for the
        // developer's run.
        testing_support::TempFolder data;
        const RunResult run = RunGatefall(std::string("--headless --trace -") + (developer ? " --developer" : "") +
                                          " --script " + script.string() + " --data-dir " + (data.Path() / "d").string());
        ASSERT_EQ(run.exitCode, 0) << run.out;
        EXPECT_THAT(LinesWith(run.out, "\"event\":\"LevelTransitionStarted\""), testing::SizeIs(developer ? 1 : 0)) << run.out;
        // A press or slide that cannot be done is logged and the script goes on, which is why both
        // runs exit with 0 and only this line tells them apart.
        EXPECT_THAT(LinesWith(run.out, "[Script] \"UI/Developer/LevelSelect/Slider\" takes no presses now"),
                    testing::SizeIs(developer ? 0 : 1))
            << run.out;
        const RunResult dump = RunGatefall("prefs dump --data-dir " + (data.Path() / "d").string());
        // The slider counts levels from 1 and the stored index from 0, so sliding to 5 stores 4;
        // the player's run stays at 0. The dump is indented JSON, so the text searched for spans
        // two lines and includes the exact indentation.
        EXPECT_THAT(dump.out, testing::HasSubstr(std::string("\"LevelIndexSavable, Gatefall\",\n    \"Value\": ") + (developer ? "4" : "0")))
            << dump.out;
    }
}

// A script presses the lid where a finger would: on the home screen the screen's backdrop takes
// the tap, so the press is refused and says so; in the level it opens the lid.
TEST_F(HeadlessRun, APressOfTheLidUnderTheHomeScreenIsRefusedAsAFingersTap) {
    const auto script = folder.Write("lid.json", R"([{"do": "wait", "frames": 2}, {"do": "press", "path": "UI/Policy/Accept"},
        {"do": "wait", "frames": 20}, {"do": "press", "path": "Level/Start/Lid"}, {"do": "press", "path": "UI/Home/Play"},
        {"do": "wait", "seconds": 1.5}, {"do": "press", "path": "Level/Start/Lid"}, {"do": "wait", "seconds": 3}])");
    const RunResult run = RunGatefall("--headless --trace - --script " + script.string() + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // Searching for the start of the message and expecting exactly one line covers both presses:
    // the first is refused, and the second, after Play and 1.5 seconds, is not.
    EXPECT_THAT(LinesWith(run.out, "[Script] \"Level/Start/Lid\" is under"),
                testing::ElementsAre(testing::HasSubstr("is under \"UI/Home/Backdrop\": a finger's tap at its point would touch that instead")))
        << run.out;
    EXPECT_THAT(LinesWith(run.out, "\"event\":\"ScoreAdded\""), testing::Not(testing::IsEmpty())) << "the lid never opened\n" << run.out;
}

// A new player who touches nothing hears no click and feels nothing while the policy screen waits.
TEST_F(HeadlessRun, ANewPlayerWhoTouchesNothingHearsAndFeelsNothing) {
    // The debug level is asked for so that lines hidden at the normal level would show up as well.
    const RunResult run = RunGatefall("--headless --frames 30 --trace - --log-level debug" + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // Proves that the trace is on and the game came up; without it the two empty results below
    // would also pass for a run that did nothing.
    ASSERT_THAT(LinesWith(run.out, "\"event\":\"LevelSpawned\""), testing::SizeIs(1)) << run.out;
    EXPECT_THAT(LinesWith(run.out, "\"event\":\"VibrationRequested\""), testing::IsEmpty()) << run.out;
    EXPECT_THAT(LinesWith(run.out, "[Haptics]"), testing::IsEmpty()) << run.out;
}

// QA plays from a level as a player who has reached it: the next run goes on from there.
TEST_F(HeadlessRun, TheChosenLevelStartsAndIsStored) {
    // Level 3 of the main scene's list is "first-rope".
    const auto spawned = [](const RunResult& run) { return LinesWith(run.out, "\"event\":\"LevelSpawned\""); };
    const RunResult chosen = RunGatefall("--headless --frames 2 --trace - --level 3" + DataDir());
    EXPECT_EQ(chosen.exitCode, 0) << chosen.out;
    EXPECT_THAT(spawned(chosen), testing::ElementsAre(testing::HasSubstr("levels/first-rope.json"))) << chosen.out;
    // Without --level here, first-rope can only come from what the run before stored in the same
    // folder.
    const RunResult next = RunGatefall("--headless --frames 2 --trace -" + DataDir());
    EXPECT_THAT(spawned(next), testing::ElementsAre(testing::HasSubstr("levels/first-rope.json"))) << next.out;
}

TEST_F(HeadlessRun, FrameTimesSummariseEachWholeWindow) {
    // Ten frames in windows of 4 give two whole windows, 1-4 and 5-8; frames 9 and 10 fill no
    // window and print nothing. These frames count from 1, unlike those of the trace. Only the
    // start of each line is compared, as the measured times vary.
    const RunResult run = RunGatefall("--headless --frames 10 --frame-times 4" + DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_THAT(LinesWith(run.out, "[FrameTimes]"),
                testing::ElementsAre(testing::StartsWith("[FrameTimes] frames 1-4, balls 1-1: p50 "),
                                     testing::StartsWith("[FrameTimes] frames 5-8, balls 1-1: p50 ")))
        << run.out;
}

TEST_F(HeadlessRun, OneLevelOutsideTheDesignedOnesNamesTheRealRange) {
    const RunResult run = RunGatefall("validate-levels --level -1");
    EXPECT_EQ(run.exitCode, 2) << run.out;
    // The whole output is compared, so nothing else may be printed. The upper end, 61, is written
    // out and has to follow the number of designed levels.
    EXPECT_EQ(run.out, "gatefall: --level -1 is not a designed level (0 to 61)\n");
}

// Whatever its script does, a headless run ends at its bound: the paused app's frames count too.
struct BoundedRun {
    const char* name;
    // The option that has to end the run, since the scripts would go on far longer.
    const char* bound;
    const char* script;
};
void PrintTo(const BoundedRun& c, std::ostream* os) { *os << c.name; }

class BoundedRuns : public HeadlessRun, public testing::WithParamInterface<BoundedRun> {};

TEST_P(BoundedRuns, EndAtTheirBound) {
    const auto script = folder.Write("s.json", GetParam().script);
    // The 120 seconds turn a run that misses its bound into a failure: it is killed and reports -1
    // instead of blocking the tests.
    const RunResult run = RunGatefall(std::string("--headless --frame-times 10 ") + GetParam().bound + " --script " +
                                          script.string() + " --screenshot " + (folder.Path() / "end.png").string() + DataDir(),
                                      120);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto windows = LinesWith(run.out, "[FrameTimes]");
    ASSERT_FALSE(windows.empty()) << run.out;
    // Both bounds come to 30 frames, as 0.5 seconds at 60 frames a second is also 30. With windows
    // of 10 the last full one is then 21-30; a run going on to frame 40 would end with 31-40.
    EXPECT_THAT(windows.back(), testing::StartsWith("[FrameTimes] frames 21-30,")) << run.out;
    // The picture asked for at the end of the run is written even though the app is still paused.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "end.png"));
}

// Asks for a picture while the app is paused; it goes to /dev/null because only the end of the run
// matters here.
constexpr const char* kPauseThenPicture =
    R"([{"do": "wait", "frames": 2}, {"do": "pause", "value": true}, {"do": "screenshot", "file": "/dev/null"}, {"do": "wait", "frames": 1000000}])";
constexpr const char* kPauseThenLongWait =
    R"([{"do": "wait", "frames": 2}, {"do": "pause", "value": true}, {"do": "wait", "seconds": 100000}])";

// Each script runs under both kinds of bound, because a count of frames and a length of time could
// each go wrong on their own while the app is paused.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoundedRuns,
    testing::Values(BoundedRun{"PictureWhilePausedFrames", "--frames 30", kPauseThenPicture},
                    BoundedRun{"PictureWhilePausedSeconds", "--seconds 0.5", kPauseThenPicture},
                    BoundedRun{"LongWaitWhilePausedFrames", "--frames 30", kPauseThenLongWait},
                    BoundedRun{"LongWaitWhilePausedSeconds", "--seconds 0.5", kPauseThenLongWait}),
    [](const auto& info) { return std::string(info.param.name); });

// Writes that are the job of the run, to a disk that is always full.
struct FailedWrite {
    const char* name;
    const char* arguments;
    const char* script;  // empty: none
    const char* error;
};
void PrintTo(const FailedWrite& c, std::ostream* os) { *os << c.name; }

class FailedWrites : public HeadlessRun, public testing::WithParamInterface<FailedWrite> {};

TEST_P(FailedWrites, EndWithCodeOneAndOneError) {
    std::string args = GetParam().arguments;
    // Write returns the path of the file it made, which goes straight into the arguments.
    if (*GetParam().script) args += " --script " + folder.Write("s.json", GetParam().script).string();
    // The validate-levels command is run without a data folder; rfind with position 0 tests
    // whether the arguments begin with its name.
    if (args.rfind("validate-levels", 0) != 0) args += DataDir();
    const RunResult run = RunGatefall(args);
    // Code 1 stands for a run that started but could not do its job, while a start that is refused
    // ends with 2.
    EXPECT_EQ(run.exitCode, 1) << run.out;
    const auto errors = LinesWith(run.out, "error: ");
    // Exactly one line: a failure repeated for every traced event or every frame would fail here.
    ASSERT_EQ(errors.size(), 1u) << run.out;
    EXPECT_THAT(errors[0], testing::HasSubstr(GetParam().error));
}

// On Linux /dev/full can be opened, but every write to it fails for lack of space. The error
// therefore comes while writing and not on opening, and with buffered output perhaps only when the
// buffer is flushed or the file closed.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedWrites,
    testing::Values(
        FailedWrite{"Trace", "--headless --frames 30 --trace /dev/full", "", "[Trace] writing the trace to /dev/full failed"},
        FailedWrite{"Screenshot", "--headless --frames 2 --screenshot /dev/full", "", "[Render] cannot write the picture /dev/full"},
        FailedWrite{"ScriptedScreenshot", "--headless", R"([{"do": "wait", "frames": 2}, {"do": "screenshot", "file": "/dev/full"}, {"do": "wait", "frames": 2}])",
                    "[Render] cannot write the picture /dev/full"},
        FailedWrite{"ValidatorTrace", "validate-levels --level 0 --trace /dev/full", "", "[Trace] writing the trace to /dev/full failed"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
