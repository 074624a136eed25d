#include "engine/platform/SqlitePrefsStore.h"
#include "game/persistence/CurrencySavable.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/GameState.h"
#include "game/persistence/MusicSettingSavable.h"
#include "game/persistence/Prefs.h"
#include "tests/engine/platform/KillRounds.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

// The game as it saves in play: each change of the balance rewrites and flushes both sets before
// SetValue returns. After a kill at any moment the next start reads both sets cleanly and holds
// at least the last balance whose SetValue had returned.
TEST(SavableKillTest, AChangeWhoseWriteReturnedSurvivesAKillAtAnyMoment) {
    testing_support::TempFolder folder;
    testing_support::LogCapture log;
    const auto openStore = [&] { Prefs::UseStore(std::make_shared<engine::SqlitePrefsStore>(folder.Path())); };
    int reportedRounds = 0;
    kill_rounds::Run(
        30, 80,  // each start opens the store and writes both sets: on a busy machine that alone takes tens of ms
        [&](const kill_rounds::Report& report) {
            openStore();
            auto currency = GameState::Default().Get<CurrencySavable>();
            auto music = GameSettings::Default().Get<MusicSettingSavable>();
            for (int32_t value = currency->Value() + 1;; ++value) {
                currency->SetValue(value);
                report(value);
                music->SetValue(value % 2 == 0);
            }
        },
        [&](std::optional<int> last) {
            openStore();
            const int32_t currency = GameState::Default().Get<CurrencySavable>()->Value();
            GameSettings::Default().Get<MusicSettingSavable>();
            if (last) {
                ++reportedRounds;
                EXPECT_GE(currency, *last);
            }
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Lines().front().text;
            Prefs::UseStore(nullptr);  // the next writer has the folder to itself
        });
    EXPECT_GT(reportedRounds, 15) << "most kills should land after some changes";
}

}  // namespace
