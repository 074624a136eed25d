#include "engine/platform/SqlitePrefsStore.h"
#include "tests/engine/platform/KillRounds.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

using engine::SqlitePrefsStore;

namespace {

// Each round the writer continues from what the store holds, writing one number into three keys
// of the three kinds per flush: after a kill the keys must agree (a flush is all or nothing) and
// hold at least the last number whose flush had returned.
TEST(SqlitePrefsStoreKillTest, AFlushedValueSurvivesAKillAtAnyMoment) {
    testing_support::TempFolder folder;
    testing_support::LogCapture log;
    int rounds = 0;
    int reportedRounds = 0;
    kill_rounds::Run(
        40, 40,
        [&](const kill_rounds::Report& report) {
            SqlitePrefsStore store(folder.Path());
            for (int value = store.GetInt("count", 0) + 1;; ++value) {
                store.SetInt("count", value);
                store.SetString("text", "value " + std::to_string(value));
                store.SetFloat("real", static_cast<float>(value));
                store.Flush();
                report(value);
            }
        },
        [&](std::optional<int> last) {
            ++rounds;
            SqlitePrefsStore store(folder.Path());
            const int count = store.GetInt("count", 0);
            if (last) {
                ++reportedRounds;
                EXPECT_GE(count, *last);
            }
            if (count > 0) {
                EXPECT_EQ(store.GetString("text", ""), "value " + std::to_string(count));
                EXPECT_EQ(store.GetFloat("real", 0), static_cast<float>(count));
            }
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Lines().front().text;
        });
    EXPECT_EQ(rounds, 40);
    EXPECT_GT(reportedRounds, 20) << "most kills should land after some flushes";
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".unreadable-"), std::string::npos) << "moved aside: " << entry.path();
}

}  // namespace
