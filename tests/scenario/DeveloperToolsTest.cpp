// The developer tools in the real game: seven quick presses on the settings screen's version line
// switch developer mode on and open the developer panel, whose reset wipes the store and starts
// the scene afresh; a player who presses less never reaches it.
#include "tests/scenario/GatefallRun.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using scenario::LinesWith;
using scenario::RunGatefall;

std::string Script(int versionPresses) {
    std::string script = R"([{"do": "wait", "frames": 2}, {"do": "press", "path": "UI/Policy/Accept"}, {"do": "wait", "frames": 20},
        {"do": "press", "path": "UI/Home/Settings"}, {"do": "wait", "frames": 40})";
    for (int i = 0; i < versionPresses; ++i) script += R"(, {"do": "press", "path": "UI/Settings/Version"}, {"do": "wait", "seconds": 0.2})";
    return script + R"(, {"do": "wait", "frames": 40}, {"do": "press", "path": "UI/Developer/ClearData"}, {"do": "wait", "frames": 30}])";
}

TEST(DeveloperTools, SevenPressesOpenThePanelWhoseResetWipesTheStoreAndRestartsTheScene) {
    for (const int presses : {6, 7}) {
        SCOPED_TRACE(std::to_string(presses) + " presses");
        testing_support::TempFolder folder;
        const auto script = folder.Write("developer.json", Script(presses));
        const std::string data = " --data-dir " + (folder.Path() / "data").string();
        const scenario::RunResult run = RunGatefall("--headless --trace - --script " + script.string() + data);
        ASSERT_EQ(run.exitCode, 0) << run.out;
        const bool opened = presses == 7;
        EXPECT_THAT(LinesWith(run.out, "\"event\":\"DeveloperPanelRequested\""), testing::SizeIs(opened ? 1 : 0)) << run.out;
        EXPECT_THAT(LinesWith(run.out, R"("Savable":"DeveloperModeSavable","Value":true)"), testing::SizeIs(opened ? 1 : 0)) << run.out;
        EXPECT_THAT(LinesWith(run.out, "[Script] \"UI/Developer/ClearData\" takes no presses now"), testing::SizeIs(opened ? 0 : 1))
            << run.out;
        // The reset loads the scene again: its level is spawned a second time, for a first start.
        EXPECT_THAT(LinesWith(run.out, "\"event\":\"LevelSpawned\""), testing::SizeIs(opened ? 2 : 1)) << run.out;
        const scenario::RunResult dump = RunGatefall("prefs dump" + data);
        EXPECT_EQ(dump.out.find(R"("PolicyAcceptedSavable, Gatefall",
    "Value": true)") == std::string::npos, opened) << dump.out;
        EXPECT_EQ(dump.out.find("\"DeveloperModeSavable, Gatefall\",\n    \"Value\": true"), std::string::npos) << dump.out;
    }
}

}  // namespace
