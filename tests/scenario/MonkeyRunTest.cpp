// The monkey run through the real gatefall command: a short run over every ad setup (the first 28
// scripts of seed 1, four of each) passes, and a failing script is reported with its seed,
// its fault, its script and its trace, and kept for a replay.
#include "tests/scenario/GatefallRun.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using scenario::RunGatefall;
using testing::HasSubstr;

class MonkeyRun : public testing::Test {
protected:
    MonkeyRun() : folder_(fs::temp_directory_path() / ("gatefall-monkey-test-" + std::to_string(getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    ~MonkeyRun() override { fs::remove_all(folder_); }
    fs::path folder_;
};

TEST_F(MonkeyRun, AShortRunOverEveryAdSetupPasses) {
    const auto run = RunGatefall("monkey --scripts 28 --seed 1");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_THAT(run.out, HasSubstr("monkey: 28 passed, 0 failed"));
    for (const char* setup : {"Simulated", "None", "RewardTwice", "RewardAfterClose", "RewardNever", "CloseWithoutShow", "DisplayFails"})
        EXPECT_THAT(run.out, HasSubstr(std::string("  ") + setup + ": 4 passed, 0 failed"));
    EXPECT_THAT(run.out, HasSubstr("level Completed"));
    EXPECT_THAT(run.out, HasSubstr("monkey: passed\n"));
}

TEST_F(MonkeyRun, AFailingScriptIsReportedAndKeptForItsReplay) {
    // Assets whose main scene cannot be read: the game refuses to start, every script fails.
    const fs::path assets = folder_ / "broken-assets";
    fs::copy(GF_SHIPPED_ASSETS, assets, fs::copy_options::recursive);
    std::ofstream(assets / "scenes" / "main.json") << "{ not json";
    const fs::path keep = folder_ / "kept";
    const auto run = RunGatefall("monkey --only 5 --assets " + assets.string() + " --keep " + keep.string());
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_THAT(run.out, HasSubstr("FAILED script seed 5 (ads"));
    EXPECT_THAT(run.out, HasSubstr("fault: exit: the game exited with code 2"));
    EXPECT_THAT(run.out, HasSubstr("fault: dead end"));
    EXPECT_THAT(run.out, HasSubstr("[1] {\"do\":"));
    EXPECT_THAT(run.out, HasSubstr("replay: gatefall monkey --only 5"));
    EXPECT_TRUE(fs::exists(keep / "script-5" / "script.json"));
    EXPECT_TRUE(fs::exists(keep / "script-5" / "log.txt"));
    EXPECT_THAT(run.out, HasSubstr("monkey: 0 passed, 1 failed"));
    EXPECT_THAT(run.out, HasSubstr("faults: dead end x1; exit x1;"));
}

}  // namespace
