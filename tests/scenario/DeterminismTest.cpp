// The same seed and the same script give the same game, to the last event: three levels a new
// player plays headless (the policy accepted, the lid opened, the rope cut where the level needs
// it), their traces hashed and compared with the hash the game is known to give. The runs and the
// hash live in tests/fixtures/determinism/runs.json, which the browser build plays too
// (tests/web/determinism.test.mjs): both must give the same hash.
#include "tests/scenario/GatefallRun.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <string>

namespace {

uint64_t Fnv1a64(const std::string& text) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

const nlohmann::json& Runs() {
    static const nlohmann::json runs = nlohmann::json::parse(testing_support::ReadFileBytes(std::filesystem::path(GF_TEST_FIXTURES) / "determinism/runs.json"));
    return runs;
}

// The three levels, each in a fresh data folder, as a new player who has reached the level.
std::string PlayThreeLevels() {
    const testing_support::TempFolder folder;
    std::string arguments;
    for (const auto& argument : Runs()["arguments"]) arguments += argument.get<std::string>() + " ";
    std::string traces;
    for (const auto& level : Runs()["runs"]) {
        const int index = level["level"].get<int>();
        const auto script = folder.Write(fmt::format("level{}.json", index), level["script"].dump());
        const auto trace = folder.Path() / fmt::format("level{}.trace", index);
        const auto data = folder.Path() / fmt::format("data{}", index);
        const scenario::RunResult run = scenario::RunGatefall(fmt::format("{}--level {} --script {} --trace {} --data-dir {}", arguments,
                                                                          index, script.string(), trace.string(), data.string()));
        EXPECT_EQ(run.exitCode, 0) << run.out;
        const std::string text = testing_support::ReadFileBytes(trace);
        EXPECT_NE(text.find(fmt::format("\"LevelStarted\",\"LevelIndex\":{},", index)), std::string::npos)
            << "level " << index << " was not the one played:\n" << text;
        EXPECT_NE(text.find("\"LevelResult\":\"Completed\""), std::string::npos) << "level " << index << " was not won:\n" << text;
        traces += text;
    }
    return traces;
}

TEST(Determinism, ThreeLevelsPlayTheSameTwiceAndAsKnown) {
    const std::string first = PlayThreeLevels();
    const std::string second = PlayThreeLevels();
    EXPECT_EQ(first, second) << "the same seed and script played differently";
    const std::string hash = fmt::format("0x{:016x}", Fnv1a64(first));
    EXPECT_EQ(hash, Runs()["traceHash"].get<std::string>()) << fmt::format(
        "The game now plays these three levels differently (trace hash {}). If that is meant, set traceHash in "
        "tests/fixtures/determinism/runs.json to it in the same commit, and say in the commit message why the game "
        "plays differently.",
        hash);
}

}  // namespace
