// Whole runs of the gatefall command, as a player, designer or QA engineer starts it.
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <stb_image.h>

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

// The demonstration screen driven by a script: a switch flipped and the slider moved by their
// scene paths show in the picture (the vibration switch's knob at its right end, the music
// slider's handle at its left end).
TEST_F(HeadlessRun, ScriptedUIActionsShowOnScreen) {
    const auto shot = folder.Path() / "ui.png";
    const auto script = folder.Write("ui.json", R"([
        {"do": "wait", "frames": 1}, {"do": "toggle", "path": "UI/Panel/Vibration/Switch", "value": true},
        {"do": "slide", "path": "UI/Panel/Music/Slider", "value": 0}, {"do": "press", "path": "UI/Buttons/Shop"},
        {"do": "press", "path": "UI/Panel/Play"}, {"do": "wait", "frames": 1}, {"do": "screenshot", "file": ")" + shot.string() + R"("},
        {"do": "wait", "frames": 1}])");
    const RunResult run = RunGatefall("--headless --scene scenes/ui-demo.json --script " + script.string() + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_THAT(run.out, testing::Not(testing::HasSubstr("[Script]"))) << "every path names a control that takes presses";
    int w = 0, h = 0, channels = 0;
    stbi_uc* image = stbi_load(shot.string().c_str(), &w, &h, &channels, 3);
    ASSERT_NE(image, nullptr) << run.out;
    auto at = [&](int x, int y) {  // pixels from the bottom left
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
        BadStart{"UnknownIcon", R"({"objects": [{"name": "A", "components": [{"type": "Icon", "fields": {"icon": "rocket"}}]}]})",
                 "--headless --frames 1", "scenes/main.json: objects[0].components[0].fields.icon: unknown icon \"rocket\""},
        BadStart{"MissingFont", R"({"objects": [{"name": "UI", "children": [{"name": "Title", "components": [{"type": "Text", "fields": {"font": "Display"}}]}]}]})",
                 "--headless --frames 1", "fonts/Comfortaa-Bold.ttf: the font is missing (needed by the text of \"UI/Title\""},
        BadStart{"BadSafeArea", "", "--headless --frames 1 --safe-area 0,0,540", "--safe-area"},
        BadStart{"MissingScript", "", "--headless --script /nonexistent/script.json", "/nonexistent/script.json: cannot read the script file"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
