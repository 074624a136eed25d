// The same seed and the same script give the same game, to the last event: three levels played
// headless (the lid opened, the rope cut where the level needs it), their traces hashed and
// compared with the hash this build of the game is known to give.
#include "engine/platform/SqlitePrefsStore.h"
#include "tests/scenario/GatefallRun.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// What the three runs below trace, as FNV-1a 64 of their traces one after the other. A change in
// what the game does (physics, a level, an event and its fields) changes it: update it in the
// same commit, and say in the commit message why the game now plays differently.
constexpr uint64_t kKnownTraceHash = 0xea8fcb9ec55b16dbull;

struct PlayedLevel {
    int32_t index;
    const char* script;
};

// The first drop, a multiplying gate, and the first rope to cut before the lid opens.
// Each is started from the home screen's play button, the policy having been accepted before.
const PlayedLevel kLevels[] = {
    {0, R"([{"do": "wait", "frames": 2}, {"do": "press", "path": "UI/Home/Play"}, {"do": "wait", "seconds": 1.5}, {"do": "press", "path": "Level/Start/Lid"}, {"do": "wait", "seconds": 8}])"},
    {2, R"([{"do": "wait", "frames": 2}, {"do": "press", "path": "UI/Home/Play"}, {"do": "wait", "seconds": 1.5}, {"do": "press", "path": "Level/Start/Lid"}, {"do": "wait", "seconds": 8}])"},
    {3, R"([{"do": "wait", "frames": 2}, {"do": "press", "path": "UI/Home/Play"}, {"do": "wait", "seconds": 1.5}, {"do": "press", "path": "Level/Door/Rope"},
            {"do": "press", "path": "Level/Start/Lid"}, {"do": "wait", "seconds": 8}])"},
};

uint64_t Fnv1a64(const std::string& text) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The three levels, each in a fresh data folder whose saved level index is the level's.
std::string PlayThreeLevels() {
    const testing_support::TempFolder folder;
    std::string traces;
    for (const PlayedLevel& level : kLevels) {
        const auto data = folder.Path() / fmt::format("data{}", level.index);
        {
            engine::SqlitePrefsStore store(data);
            store.SetString("DefaultGameState", fmt::format(R"([{{"$type": "LevelIndexSavable, Gatefall", "Value": {}}}, {{"$type": "PolicyAcceptedSavable, Gatefall", "Value": true}}])", level.index));
            store.Flush();
        }
        const auto script = folder.Write(fmt::format("level{}.json", level.index), level.script);
        const auto trace = folder.Path() / fmt::format("level{}.trace", level.index);
        const scenario::RunResult run = scenario::RunGatefall(fmt::format("--headless --seed 11 --script {} --trace {} --data-dir {}",
                                                                          script.string(), trace.string(), data.string()));
        EXPECT_EQ(run.exitCode, 0) << run.out;
        const std::string text = ReadFile(trace);
        EXPECT_NE(text.find(fmt::format("\"LevelStarted\",\"LevelIndex\":{},", level.index)), std::string::npos)
            << "level " << level.index << " was not the one played:\n" << text;
        EXPECT_NE(text.find("\"LevelResult\":\"Completed\""), std::string::npos) << "level " << level.index << " was not won:\n" << text;
        traces += text;
    }
    return traces;
}

TEST(Determinism, ThreeLevelsPlayTheSameTwiceAndAsKnown) {
    const std::string first = PlayThreeLevels();
    const std::string second = PlayThreeLevels();
    EXPECT_EQ(first, second) << "the same seed and script played differently";
    const uint64_t hash = Fnv1a64(first);
    EXPECT_EQ(hash, kKnownTraceHash) << fmt::format(
        "The game now plays these three levels differently (trace hash 0x{:016x}). If that is meant, set kKnownTraceHash "
        "to it in the same commit, and say in the commit message why the game plays differently.",
        hash);
}

}  // namespace
