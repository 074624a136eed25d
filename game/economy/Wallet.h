#pragma once
// The one place where the player's earnings change hands: the currency balance, the level payout
// and the reward progress. Screens show, the wallet pays. Every change is one flushed write of
// the progress (a kill at any moment leaves all of it or none), raises SavableChanged for each
// value it changes, and, for the balance, CurrencyChanged with the amount and the new balance.
//
//   Wallet::Credit(gain, "GainCurrency");
//   if (!Wallet::Spend(price, "Revive")) return;  // the balance does not cover it: nothing changes
#include <cstdint>
#include <functional>
#include <string>

class Wallet {
public:
    // Reward progress at which the reward screen opens; a payout never takes it further.
    static constexpr int32_t FullRewardProgress = 100;

    static int32_t Balance();
    static bool CanAfford(int32_t price) { return price <= Balance(); }
    static int32_t RewardProgress();

    // Adds a gain to the balance, which stops at the largest int. Amounts below 0 (bad designer
    // data) count as 0 here and in Spend.
    static void Credit(int32_t amount, const std::string& reason);
    // Takes a price (0 or more) if the balance covers it, and says whether it did; a refused
    // spend changes nothing.
    static bool Spend(int32_t price, const std::string& reason);
    // Spend, with what the price buys written in the same flushed write by `grant` (which runs only
    // when the balance covers the price): a game ended at any moment keeps the coins or the goods.
    static bool Buy(int32_t price, const std::string& reason, const std::function<void()>& grant);

    // A completed level pays out: the saved level moves on by one (up to LevelIndex::kLast, the
    // last level the game numbers), `currency` is credited, and the progress that
    // `rewardProgressFor` gives for the number of the level just completed (the advanced index) is
    // added, up to FullRewardProgress.
    static void PayOutLevel(int32_t currency, const std::function<int32_t(int32_t levelNumber)>& rewardProgressFor);

    // The reward of a full progress changes hands: the progress goes back to 0 and `grant` (which
    // writes the reward: a collectible unlocked, currency credited through Credit) runs in the
    // same write. Also for a declined reward, with no grant.
    static void SpendRewardProgress(const std::function<void()>& grant = {});

private:
    // Changes the balance by `amount` in the current write and reports it; the change applied.
    static int32_t Change(int64_t amount, const std::string& reason);
};
