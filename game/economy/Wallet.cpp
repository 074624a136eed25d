/*
 * Changes the balance, the saved level and the reward progress inside WriteTogether, so that
 * values which belong together are stored together. Credit, Buy and PayOutLevel all move the
 * balance through Change, which clamps, stores and reports it and relies on its caller to have
 * opened the write.
 */
#include "game/economy/Wallet.h"

#include "game/events/MetaEvents.h"
#include "game/levels/LevelIndex.h"
#include "game/persistence/CurrencySavable.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "game/persistence/RewardProgressSavable.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int64_t kMostInt = std::numeric_limits<int32_t>::max();

// Takes the sum in 64 bits and narrows it only after clamping, so it cannot wrap: 2147483600 + 100
// gives 2147483647.
int32_t Clamped(int64_t value, int64_t least, int64_t most) { return static_cast<int32_t>(std::clamp(value, least, most)); }

}  // namespace

int32_t Wallet::Balance() { return GameState::Default().Get<CurrencySavable>()->Value(); }

int32_t Wallet::RewardProgress() { return GameState::Default().Get<RewardProgressSavable>()->Value(); }

int32_t Wallet::Change(int64_t amount, const std::string& reason) {
    auto currency = GameState::Default().Get<CurrencySavable>();
    const int32_t before = currency->Value();
    currency->SetValue(Clamped(before + amount, 0, kMostInt));
    // Read back after clamping, so listeners hear the real change: a credit of 100 with room for
    // only 47 reports 47.
    const int32_t applied = currency->Value() - before;
    if (applied != 0) CurrencyChanged{applied, currency->Value(), reason}.Invoke();
    return applied;
}

// Amounts come from designer data: a gain or a price below 0 counts as 0.
void Wallet::Credit(int32_t amount, const std::string& reason) {
    GameState::Default().WriteTogether([&] { Change(std::max(amount, 0), reason); });
}

bool Wallet::Spend(int32_t price, const std::string& reason) { return Buy(price, reason, {}); }

bool Wallet::Buy(int32_t price, const std::string& reason, const std::function<void()>& grant) {
    // Without this, negating a price below 0 further down would add coins.
    price = std::max(price, 0);
    if (!CanAfford(price)) return false;
    GameState::Default().WriteTogether([&] {
        Change(-static_cast<int64_t>(price), reason);
        // Runs after the price is taken, so a grant that reads the balance sees the reduced one.
        if (grant) grant();
    });
    return true;
}

void Wallet::PayOutLevel(int32_t currency, const std::function<int32_t(int32_t levelNumber)>& rewardProgressFor) {
    SavableSet& progress = GameState::Default();
    progress.WriteTogether([&] {
        auto level = progress.Get<LevelIndexSavable>();
        // Must come before the reward step, which passes the advanced index on: a saved level of 4
        // becomes 5, and rewardProgressFor gets 5.
        level->SetValue(LevelIndex::Next(level->Value()));
        Change(std::max(currency, 0), "LevelPayout");
        auto reward = progress.Get<RewardProgressSavable>();
        const int64_t gained = rewardProgressFor ? rewardProgressFor(level->Value()) : 0;
        // Progress beyond the limit is dropped, not carried over: 90 plus 25 is stored as 100.
        reward->SetValue(Clamped(reward->Value() + gained, 0, FullRewardProgress));
    });
}

void Wallet::SpendRewardProgress(const std::function<void()>& grant) {
    SavableSet& progress = GameState::Default();
    progress.WriteTogether([&] {
        progress.Get<RewardProgressSavable>()->SetValue(0);
        if (grant) grant();
    });
}
