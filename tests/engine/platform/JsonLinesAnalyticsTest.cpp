// The analytics record file: the shape of a record, the ids that last a session and an install,
// the cap that drops the oldest half, and a file that cannot be written or is killed mid-write.
#include "engine/platform/JsonLinesAnalytics.h"
#include "tests/engine/platform/KillRounds.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/Unprivileged.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <sstream>

using engine::JsonLinesAnalytics;
using nlohmann::ordered_json;

namespace {

// Every line of the file, each read as JSON; a line that is not fails the test.
std::vector<ordered_json> Records(const std::filesystem::path& file) {
    std::vector<ordered_json> records;
    const std::string text = testing_support::ReadFileBytes(file);
    EXPECT_TRUE(text.empty() || text.back() == '\n') << "the file ends inside a line";
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        ordered_json record = ordered_json::parse(line, nullptr, false);
        EXPECT_FALSE(record.is_discarded()) << "not a whole record: " << line;
        if (!record.is_discarded()) records.push_back(std::move(record));
    }
    return records;
}

const std::regex kUuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");

class AnalyticsFile : public ::testing::Test {
protected:
    std::unique_ptr<JsonLinesAnalytics> Started(int64_t maxBytes = JsonLinesAnalytics::kDefaultMaxBytes) {
        auto sdk = std::make_unique<JsonLinesAnalytics>(folder.Path(), maxBytes);
        sdk->SetVersionName("1.2.3");
        sdk->Start("local-analytics", {});
        return sdk;
    }
    std::filesystem::path File() const { return folder.Path() / JsonLinesAnalytics::kFileName; }

    testing_support::TempFolder folder;
    testing_support::LogCapture log;
};

TEST_F(AnalyticsFile, EachRecordIsOneLineWithItsIdsTimeNameAndParametersInOrder) {
    auto sdk = Started();
    sdk->LogEvent("LevelFinished", {{"LevelIndex", "4"}, {"LevelResult", "Completed"}, {"Name", std::nullopt}, {"Currency", "35"}});
    sdk->LogEvent("ReviveUsed", {});
    const auto records = Records(File());
    ASSERT_EQ(records.size(), 2u);
    const ordered_json& first = records[0];
    std::vector<std::string> keys;
    for (const auto& [key, value] : first.items()) keys.push_back(key);
    EXPECT_THAT(keys, testing::ElementsAre("id", "time", "session", "install", "event", "parameters"));
    for (const char* id : {"id", "session", "install"}) EXPECT_TRUE(std::regex_match(first[id].get<std::string>(), kUuid)) << first[id];
    EXPECT_TRUE(std::regex_match(first["time"].get<std::string>(), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")))
        << first["time"];
    EXPECT_EQ(first["event"], "LevelFinished");
    EXPECT_EQ(first["parameters"].dump(), R"({"LevelIndex":"4","LevelResult":"Completed","Name":null,"Currency":"35"})");
    EXPECT_EQ(records[1]["parameters"], ordered_json::object());
    EXPECT_NE(records[0]["id"], records[1]["id"]) << "every record has an id of its own";
    EXPECT_EQ(records[0]["session"], records[1]["session"]);
}

TEST_F(AnalyticsFile, TheInstallIdSurvivesARestartAndTheSessionIdDoesNot) {
    auto firstRun = Started();
    firstRun->LogEvent("LevelStarted", {{"LevelIndex", "0"}});
    firstRun.reset();
    auto secondRun = Started();
    secondRun->LogEvent("LevelStarted", {{"LevelIndex", "1"}});
    const auto records = Records(File());
    ASSERT_EQ(records.size(), 2u) << "a new run appends";
    EXPECT_EQ(records[0]["install"], records[1]["install"]);
    EXPECT_NE(records[0]["session"], records[1]["session"]);
}

TEST_F(AnalyticsFile, AnInstallIdFileHoldingSomethingElseIsKeptAsideForANewId) {
    folder.Write(JsonLinesAnalytics::kInstallIdFileName, "not an id\n");
    auto sdk = Started();
    EXPECT_TRUE(std::regex_match(sdk->InstallId(), kUuid));
    EXPECT_TRUE(log.Contains("does not hold an install id; kept aside", engine::LogLevel::Warning));
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename().string().starts_with(std::string(JsonLinesAnalytics::kInstallIdFileName) + ".unreadable-")) {
            ++aside;
            EXPECT_EQ(testing_support::ReadFileBytes(entry.path()), "not an id\n");
        }
    EXPECT_EQ(aside, 1);
}

TEST_F(AnalyticsFile, ARecordPastTheCapDropsTheOldestHalfInWholeLines) {
    constexpr int64_t kCap = 4096;
    auto sdk = Started(kCap);
    for (int i = 0; i < 200; ++i) {
        sdk->LogEvent("LevelStarted", {{"LevelIndex", std::to_string(i)}});
        ASSERT_LE(std::filesystem::file_size(File()), static_cast<uintmax_t>(kCap)) << "after record " << i;
    }
    const auto records = Records(File());
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back()["parameters"]["LevelIndex"], "199") << "the newest is kept";
    for (size_t i = 1; i < records.size(); ++i)
        EXPECT_EQ(std::stoi(records[i]["parameters"]["LevelIndex"].get<std::string>()),
                  std::stoi(records[i - 1]["parameters"]["LevelIndex"].get<std::string>()) + 1)
            << "what is left runs on without a gap";
    EXPECT_GT(records.size(), 10u) << "about half of the cap is kept, not just the last line";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(AnalyticsFile, ATornLastLineIsCutOffWhenTheFileIsOpened) {
    folder.Write(JsonLinesAnalytics::kFileName, "{\"event\":\"LevelStarted\"}\n{\"event\":\"LevelFin");
    auto sdk = Started();
    sdk->LogEvent("ReviveUsed", {});
    const auto records = Records(File());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["event"], "LevelStarted");
    EXPECT_EQ(records[1]["event"], "ReviveUsed");
}

TEST_F(AnalyticsFile, AFullDiskDropsRecordsWithOneWarningAndLeavesNoPartOfALine) {
    // Every write to /dev/full fails as on a full disk.
    std::filesystem::create_symlink("/dev/full", File());
    auto sdk = Started();
    for (int i = 0; i < 5; ++i) sdk->LogEvent("ReviveUsed", {});
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("is the disk full?", engine::LogLevel::Warning));
}

TEST_F(AnalyticsFile, AFolderThatCannotBeWrittenDropsRecordsWithOneWarningAndNoThrow) {
    namespace fs = std::filesystem;
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    const testing_support::ChildResult run = testing_support::RunUnprivileged([&](std::string& text) {
        testing_support::LogCapture childLog;
        JsonLinesAnalytics sdk(folder.Path());
        sdk.Start("local-analytics", {});
        for (int i = 0; i < 3; ++i) sdk.LogEvent("ReviveUsed", {});
        text = std::to_string(childLog.Count(engine::LogLevel::Warning)) + " warnings";
        for (const auto& line : childLog.Lines()) text += "\n" + line.text;
        return 0;
    });
    EXPECT_EQ(run.exitCode, 0) << run.text;
    // The install id and the record file each say once that they cannot be written.
    EXPECT_THAT(run.text, testing::StartsWith("2 warnings")) << run.text;
    EXPECT_THAT(run.text, testing::HasSubstr("records are dropped")) << run.text;
    EXPECT_FALSE(fs::exists(File()));
}

// Each round the writer appends numbered records to a small file (so that dropping the oldest
// half happens often) until it is killed. The kernel may stop a killed process's write at a page
// boundary, so the file can end in a part of a line until the game opens it again, which cuts that
// part off: every line but the last is whole at once, and after the next start (before its first
// record) the file holds whole records only, in order, up to at least the last one whose write had
// returned.
TEST(AnalyticsFileKillTest, AKillAtAnyMomentLeavesOnlyWholeLinesForTheNextStart) {
    testing_support::TempFolder folder;
    const std::filesystem::path file = folder.Path() / JsonLinesAnalytics::kFileName;
    int reportedRounds = 0;
    std::string install;
    kill_rounds::Run(
        30, 30,
        [&](const kill_rounds::Report& report) {
            JsonLinesAnalytics sdk(folder.Path(), 16 * 1024);
            sdk.Start("local-analytics", {});
            const std::string padding(40, 'x');
            for (int value = 1;; ++value) {
                sdk.LogEvent("LevelStarted", {{"LevelIndex", std::to_string(value)}, {"Padding", padding}});
                report(value);
            }
        },
        [&](std::optional<int> last) {
            const std::string killed = testing_support::ReadFileBytes(file);
            const size_t lastLineStart = killed.rfind('\n', killed.empty() ? 0 : killed.size() - 2);
            std::istringstream earlier(killed.substr(0, lastLineStart == std::string::npos ? 0 : lastLineStart + 1));
            for (std::string line; std::getline(earlier, line);)
                EXPECT_FALSE(ordered_json::parse(line, nullptr, false).is_discarded()) << "a torn line before the last: " << line;
            JsonLinesAnalytics{folder.Path(), 16 * 1024}.Start("local-analytics", {});  // the next start
            const auto records = Records(file);
            if (!last) return;
            ++reportedRounds;
            ASSERT_FALSE(records.empty());
            EXPECT_GE(std::stoi(records.back()["parameters"]["LevelIndex"].get<std::string>()), *last);
            if (install.empty()) install = records.back()["install"];
            EXPECT_EQ(records.back()["install"], install) << "one install id across every run";
        });
    EXPECT_GT(reportedRounds, 15) << "most kills should land after some records";
}

}  // namespace
