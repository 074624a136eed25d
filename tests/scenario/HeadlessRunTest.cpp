// Whole runs of the gatefall command, as a player, designer or QA engineer starts it.
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <sys/wait.h>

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
        BadStart{"MissingScript", "", "--headless --script /nonexistent/script.json", "/nonexistent/script.json: cannot read the script file"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
