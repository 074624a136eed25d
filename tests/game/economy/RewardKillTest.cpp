// The reward changing hands under kills at random moments, as the game plays it: a level's
// payout fills the reward progress, then the reward screen's claim spends it on 1000 coins.
// After any kill the store holds each filled progress either still unspent or as its coins:
// levels played = coins / 1000 + (a full progress still stored ? 1 : 0). Nothing lost, nothing
// paid twice.
#include "engine/platform/SqlitePrefsStore.h"
#include "game/economy/Wallet.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "game/persistence/Prefs.h"
#include "tests/engine/platform/KillRounds.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kRewardCoins = 1000;

TEST(RewardKillTest, AKillAtAnyMomentKeepsEitherTheFullProgressOrTheReward) {
    testing_support::TempFolder folder;
    testing_support::LogCapture log;
    const auto openStore = [&] { Prefs::UseStore(std::make_shared<engine::SqlitePrefsStore>(folder.Path())); };
    int reportedRounds = 0;
    kill_rounds::Run(
        30, 80,
        [&](const kill_rounds::Report& report) {
            openStore();
            for (;;) {
                // A restart on a full progress shows the reward screen again: claim it first.
                if (Wallet::RewardProgress() < Wallet::FullRewardProgress)
                    Wallet::PayOutLevel(0, [](int32_t) { return Wallet::FullRewardProgress; });
                Wallet::SpendRewardProgress([] { Wallet::Credit(kRewardCoins, "Reward"); });
                report(GameState::Default().Get<LevelIndexSavable>()->Value());
            }
        },
        [&](std::optional<int> last) {
            openStore();
            const int32_t levels = GameState::Default().Get<LevelIndexSavable>()->Value();
            const int32_t full = Wallet::RewardProgress() == Wallet::FullRewardProgress ? 1 : 0;
            EXPECT_EQ(levels, Wallet::Balance() / kRewardCoins + full)
                << "levels " << levels << ", coins " << Wallet::Balance() << ", progress " << Wallet::RewardProgress();
            EXPECT_EQ(Wallet::Balance() % kRewardCoins, 0);
            if (last) {
                ++reportedRounds;
                EXPECT_GE(levels, *last);
            }
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
            Prefs::UseStore(nullptr);
        });
    EXPECT_GT(reportedRounds, 15) << "most kills should land after some claims";
}

}  // namespace
