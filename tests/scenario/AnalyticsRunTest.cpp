// A new player's first level played to the summary and on, headless: every analytics event of
// the run is in analytics.jsonl, in order, with its own parameters and the game's globals, and
// the install id outlasts the run.
#include "tests/scenario/GatefallRun.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace {

using nlohmann::ordered_json;

std::vector<ordered_json> JsonLines(const std::vector<std::string>& lines) {
    std::vector<ordered_json> out;
    for (const auto& line : lines) out.push_back(ordered_json::parse(line));
    return out;
}

std::vector<std::string> FileLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(AnalyticsRun, AFirstLevelToTheSummaryLeavesARecordOfEveryMarkedEventInOrder) {
    testing_support::TempFolder folder;
    const auto script = folder.Write("first-level.json", R"([{"do": "wait", "frames": 2}, {"do": "press", "path": "UI/Policy/Accept"},
        {"do": "wait", "frames": 20}, {"do": "press", "path": "UI/Home/Play"}, {"do": "wait", "seconds": 1.5},
        {"do": "press", "path": "Level/Start/Lid"}, {"do": "wait", "seconds": 12},
        {"do": "press", "path": "UI/Summary/Continue/Button"}, {"do": "wait", "seconds": 4}])");
    const auto data = folder.Path() / "data";
    const scenario::RunResult run =
        scenario::RunGatefall("--headless --seed 3 --trace - --script " + script.string() + " --data-dir " + data.string());
    ASSERT_EQ(run.exitCode, 0) << run.out;

    // What the game raised for the analytics, and what it traced of the marked events themselves.
    const std::set<std::string> marked{"LevelStarted", "LevelFinished", "ReviveUsed", "ReviveDeclined", "ComboMultiplierChanged",
                                       "CollectionPanelRequested", "RatingSubmitted", "CollectibleUnlocked",
                                       "DailyActivityDetected", "AdRequested", "AdFinished", "AdLureShown",
                                       "NoAdsPurchaseRequested", "NoAdsPurchaseCompleted"};
    std::vector<std::string> markedTraced;
    for (const auto& line : JsonLines(scenario::LinesWith(run.out, "{\"frame\":")))
        if (marked.count(line["event"])) markedTraced.push_back(line["event"]);
    const auto invoked = JsonLines(scenario::LinesWith(run.out, "\"event\":\"AnalyticsEventInvoked\""));
    const auto records = JsonLines(FileLines(data / "analytics.jsonl"));

    ASSERT_EQ(records.size(), invoked.size()) << run.out;
    std::vector<std::string> recorded;
    for (size_t i = 0; i < records.size(); ++i) {
        recorded.push_back(records[i]["event"]);
        EXPECT_EQ(records[i]["event"], invoked[i]["EventId"]) << "record " << i;
        EXPECT_EQ(records[i]["parameters"], invoked[i]["Parameters"]) << "record " << i;
        EXPECT_EQ(records[i]["session"], records[0]["session"]);
        EXPECT_EQ(records[i]["install"], records[0]["install"]);
        for (const char* global : {"Currency", "LevelIndex", "UnlockProgress"})
            EXPECT_TRUE(records[i]["parameters"].contains(global)) << "record " << i << " lacks " << global;
    }
    // A record is made when the bus is done with its event, and so after what the event's own
    // listeners raised (the summary's ad offer comes before the LevelFinished that showed it).
    std::vector<std::string> sortedRecorded = recorded, sortedTraced = markedTraced;
    std::sort(sortedRecorded.begin(), sortedRecorded.end());
    std::sort(sortedTraced.begin(), sortedTraced.end());
    EXPECT_EQ(sortedRecorded, sortedTraced) << "one record per marked event";
    EXPECT_THAT(recorded, testing::IsSupersetOf({"LevelStarted", "LevelFinished", "AdLureShown"}));

    const auto finished = std::find(recorded.begin(), recorded.end(), "LevelFinished") - recorded.begin();
    const ordered_json& result = records[static_cast<size_t>(finished)]["parameters"];
    EXPECT_EQ(result["LevelIndex"], "0") << "the event's own level index, not the advanced stored one";
    EXPECT_EQ(result["LevelResult"], "Completed");
    const auto paid = JsonLines(scenario::LinesWith(run.out, "\"event\":\"CurrencyChanged\""));
    ASSERT_FALSE(paid.empty()) << "the summary paid";

    // The next run of the same install appends under the same install id and a new session.
    const scenario::RunResult again = scenario::RunGatefall("--headless --frames 30 --data-dir " + data.string());
    ASSERT_EQ(again.exitCode, 0) << again.out;
    const auto all = JsonLines(FileLines(data / "analytics.jsonl"));
    ASSERT_GT(all.size(), records.size()) << "the home screen's ad offer is recorded again";
    EXPECT_EQ(all.back()["install"], records[0]["install"]);
    EXPECT_NE(all.back()["session"], records[0]["session"]);
    EXPECT_EQ(all.back()["parameters"]["Currency"], std::to_string(paid.back()["Balance"].get<int>())) << "the stored balance";
    EXPECT_EQ(all.back()["parameters"]["LevelIndex"], "1") << "the advanced level index";
}

}  // namespace
