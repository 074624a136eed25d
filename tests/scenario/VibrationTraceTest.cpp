// Vibrations as a tester sees them in the trace of a headless run: each request is followed by
// the haptic the device was asked for while vibrations are on, and by nothing once the player
// switched them off in the settings.
#include "tests/scenario/GatefallRun.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

TEST(VibrationTrace, HapticsFollowTheRequestsOnlyWhileVibrationsAreOn) {
    testing_support::TempFolder folder;
    const auto script = folder.Write("vibrations.json", R"([{"do": "wait", "frames": 2}, {"do": "press", "path": "UI/Policy/Accept"},
        {"do": "wait", "frames": 20}, {"do": "press", "path": "UI/Home/Play"}, {"do": "wait", "seconds": 1.5},
        {"do": "press", "path": "Level/Start/Lid"}, {"do": "wait", "seconds": 3}, {"do": "back"}, {"do": "wait", "seconds": 2},
        {"do": "press", "path": "UI/Home/Settings"}, {"do": "wait", "frames": 30},
        {"do": "toggle", "path": "UI/Settings/Vibration", "value": false}, {"do": "wait", "frames": 10},
        {"do": "press", "path": "UI/Settings/Close"}, {"do": "wait", "frames": 30},
        {"do": "press", "path": "UI/Home/Play"}, {"do": "wait", "seconds": 1.5},
        {"do": "press", "path": "Level/Start/Lid"}, {"do": "wait", "seconds": 3}])");
    const scenario::RunResult run = scenario::RunGatefall("--headless --seed 3 --trace - --script " + script.string() +
                                                          " --data-dir " + (folder.Path() / "data").string());
    ASSERT_EQ(run.exitCode, 0) << run.out;

    // Requests and haptics on each side of the switch, in trace order.
    int requestsOn = 0, hapticsOn = 0, requestsOff = 0, hapticsOff = 0;
    bool off = false;
    std::string lastRequest;
    for (const auto& text : scenario::LinesWith(run.out, "{\"frame\":")) {
        const auto line = nlohmann::json::parse(text);
        if (line["event"] == "SavableChanged" && line["Savable"] == "VibrationsSettingSavable") off = true;
        if (line["event"] == "VibrationRequested") {
            lastRequest = line["VibrationType"];
            ++(off ? requestsOff : requestsOn);
        }
        if (line["event"] == "HapticPlayed") {
            ++(off ? hapticsOff : hapticsOn);
            EXPECT_EQ(line["HapticType"], lastRequest) << "a haptic of the requested kind: " << text;
        }
    }
    EXPECT_GT(requestsOn, 5) << "button clicks and ball impacts ask for vibrations";
    EXPECT_EQ(hapticsOn, requestsOn) << "one haptic a request, no rate limit, no merging";
    EXPECT_GT(requestsOff, 5) << "the game still asks";
    EXPECT_EQ(hapticsOff, 0) << "but nothing reaches the device";
}

}  // namespace
