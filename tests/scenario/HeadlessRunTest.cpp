// Whole runs of the gatefall command, as a player, designer or QA engineer starts it.
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

struct RunResult {
    int exitCode;
    std::string out;  // standard output and standard error
};

RunResult RunGatefall(const std::string& arguments) {
    const std::string command = std::string(GF_GATEFALL_EXE) + " " + arguments + " 2>&1";
    RunResult result{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::vector<std::string> LinesWith(const std::string& text, const std::string& needle) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        if (line.find(needle) != std::string::npos) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

class HeadlessRun : public testing::Test {
protected:
    testing_support::TempFolder folder;
    std::string DataDir() const { return " --data-dir " + (folder.Path() / "data").string(); }
};

TEST_F(HeadlessRun, BackKeyTwiceTracesTwoEscapeClicked) {
    const auto script = folder.Write("back.json", R"([{"do": "wait", "frames": 2}, {"do": "back"}, {"do": "wait", "frames": 3}, {"do": "back"}, {"do": "wait", "frames": 2}])");
    // Frames count from 0, and an action starts in the frame its predecessor finished.
    const RunResult run = RunGatefall("--headless --script " + script.string() + " --trace -" + DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.out;
    const auto escapes = LinesWith(run.out, "\"event\":\"EscapeClicked\"");
    ASSERT_EQ(escapes.size(), 2u) << run.out;
    EXPECT_THAT(escapes[0], testing::StartsWith("{\"frame\":2,"));
    EXPECT_THAT(escapes[1], testing::StartsWith("{\"frame\":5,"));
}

TEST_F(HeadlessRun, SameSeedSameTrace) {
    const std::string args = "--headless --seconds 3 --seed 7 --trace -";
    const RunResult first = RunGatefall(args + DataDir());
    testing_support::TempFolder other;
    const RunResult second = RunGatefall(args + " --data-dir " + (other.Path() / "data").string());
    EXPECT_EQ(first.exitCode, 0) << first.out;
    EXPECT_EQ(LinesWith(first.out, "\"event\""), LinesWith(second.out, "\"event\""));
}

TEST_F(HeadlessRun, ScriptedDragTracesTheGesturesInOrder) {
    folder.Write("assets/scenes/main.json", R"({"objects": [{"name": "Input", "components": [{"type": "TouchInputManager"}]}]})");
    // 200 px right and 200 px down: a tie, which counts as vertical.
    const auto script = folder.Write("drag.json", R"([{"do": "wait", "frames": 2}, {"do": "drag", "from": [170, 600], "to": [370, 400], "seconds": 0.5}, {"do": "wait", "frames": 2}])");
    const RunResult run = RunGatefall("--headless --script " + script.string() + " --trace - --assets " +
                                      (folder.Path() / "assets").string() + DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.out;
    std::vector<std::string> gestures;
    for (const auto& line : LinesWith(run.out, "Detected\"")) gestures.push_back(nlohmann::json::parse(line)["event"]);
    EXPECT_THAT(gestures, testing::ElementsAre("TapDetected", "HoldStartDetected", "SwipeStartDetected",
                                               "SwipeEndDetected", "HoldEndDetected"));
    const auto swipes = LinesWith(run.out, "\"event\":\"SwipeEndDetected\"");
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(swipes[0])["Direction"], "Down");
}

TEST_F(HeadlessRun, ASecondGameOnTheSameDataFolderIsRefused) {
    const auto data = folder.Path() / "data";
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        execl(GF_GATEFALL_EXE, "gatefall", "--headless", "--seconds", "100000", "--data-dir", data.c_str(), nullptr);
        _exit(127);
    }
    // The first game writes its process id into the lock file once it holds the folder.
    const auto lockFile = data / "gatefall.lock";
    std::string holder;
    for (int wait = 0; wait < 500 && holder.empty(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream(lockFile) >> holder;
    }
    const RunResult second = RunGatefall("--headless --frames 1" + DataDir());
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    ASSERT_EQ(holder, std::to_string(first));
    EXPECT_EQ(second.exitCode, 2) << second.out;
    EXPECT_THAT(second.out, testing::HasSubstr("data folder " + data.string() + ": is in use by another running game"));
    // The first one's end, even by a kill, frees the folder.
    const RunResult third = RunGatefall("--headless --frames 1" + DataDir());
    EXPECT_EQ(third.exitCode, 0) << third.out;
}

// Each traced event without its frame number, and the frame number.
struct Traced {
    std::string body;
    int64_t frame;
};

std::vector<Traced> TracedEvents(const std::string& out) {
    std::vector<Traced> events;
    for (const auto& line : LinesWith(out, "\"event\"")) {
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
    const std::string play = R"({"do": "wait", "seconds": 1.5}, {"do": "press", "path": "Level/Start/Lid"}, {"do": "wait", "seconds": 0.2})";
    const auto straight = folder.Write("straight.json", "[" + play + R"(, {"do": "wait", "seconds": 8}])");
    const auto paused = folder.Write("paused.json", "[" + play + R"(, {"do": "pause", "value": true}, {"do": "wait", "seconds": 3},
        {"do": "pause", "value": false}, {"do": "wait", "seconds": 8}])");
    const RunResult reference = RunGatefall("--headless --seed 3 --trace - --script " + straight.string() + DataDir());
    testing_support::TempFolder other;
    const RunResult run = RunGatefall("--headless --seed 3 --trace - --script " + paused.string() + " --data-dir " +
                                      (other.Path() / "data").string());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    ASSERT_THAT(LinesWith(reference.out, "\"LevelResult\":\"Completed\""), testing::SizeIs(1)) << reference.out;

    const std::vector<Traced> expected = TracedEvents(reference.out), actual = TracedEvents(run.out);
    ASSERT_EQ(actual.size(), expected.size()) << run.out;
    int64_t shift = 0;
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].body, expected[i].body) << "event " << i;
        const int64_t later = actual[i].frame - expected[i].frame;
        EXPECT_TRUE(later == shift || (shift == 0 && later >= 180)) << "event " << i << " came " << later << " frames late";
        shift = later;
    }
    EXPECT_GE(shift, 180) << "the level went on while the app was paused";
}

struct BadStart {
    const char* name;
    const char* sceneText;  // written as the assets' main scene; empty: the game's own assets
    const char* arguments;
    const char* message;
};
void PrintTo(const BadStart& c, std::ostream* os) { *os << c.name; }

class BadStarts : public HeadlessRun, public testing::WithParamInterface<BadStart> {};

TEST_P(BadStarts, ExitWithCodeTwoAndOneClearMessage) {
    std::string args = std::string(GetParam().arguments) + DataDir();
    if (*GetParam().sceneText) {
        folder.Write("assets/scenes/main.json", GetParam().sceneText);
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
        BadStart{"MissingScript", "", "--headless --script /nonexistent/script.json", "/nonexistent/script.json: cannot read the script file"},
        BadStart{"NumberBeyondDoubleInScene", R"({"objects": [{"name": "A", "scale": 1e400}]})", "--headless --frames 1",
                 "scenes/main.json: line 1, column 37: malformed JSON (number overflow parsing '1e400')"},
        BadStart{"SecondsNotANumber", "", "--headless --seconds nan", "--seconds: expected a finite number of seconds, 0 or more, found nan"},
        BadStart{"SecondsInfinite", "", "--headless --seconds inf", "--seconds: expected a finite number of seconds, 0 or more, found inf"},
        BadStart{"SecondsNegative", "", "--headless --seconds -1", "--seconds"},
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
    EXPECT_THAT(LinesWith(debug.out, "debug: [GameManager] Balls in play: 1"), testing::Not(testing::IsEmpty())) << debug.out;
    const RunResult quiet = RunGatefall("--headless --log-level warning --script " + script.string() + DataDir());
    EXPECT_THAT(LinesWith(quiet.out, "[Pallex]"), testing::IsEmpty()) << quiet.out;
}

// QA plays from a level as a player who has reached it: the next run goes on from there.
TEST_F(HeadlessRun, TheChosenLevelStartsAndIsStored) {
    const auto started = [](const RunResult& run) { return LinesWith(run.out, "\"event\":\"LevelStarted\""); };
    const RunResult chosen = RunGatefall("--headless --frames 2 --trace - --level 3" + DataDir());
    EXPECT_EQ(chosen.exitCode, 0) << chosen.out;
    EXPECT_THAT(started(chosen), testing::ElementsAre(testing::HasSubstr("\"LevelIndex\":3,"))) << chosen.out;
    const RunResult next = RunGatefall("--headless --frames 2 --trace -" + DataDir());
    EXPECT_THAT(started(next), testing::ElementsAre(testing::HasSubstr("\"LevelIndex\":3,"))) << next.out;
}

TEST_F(HeadlessRun, FrameTimesSummariseEachWholeWindow) {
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
    EXPECT_EQ(run.out, "gatefall: --level -1 is not a designed level (0 to 15)\n");
}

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
    if (*GetParam().script) args += " --script " + folder.Write("s.json", GetParam().script).string();
    if (args.rfind("validate-levels", 0) != 0) args += DataDir();
    const RunResult run = RunGatefall(args);
    EXPECT_EQ(run.exitCode, 1) << run.out;
    const auto errors = LinesWith(run.out, "error: ");
    ASSERT_EQ(errors.size(), 1u) << run.out;
    EXPECT_THAT(errors[0], testing::HasSubstr(GetParam().error));
}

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
