// The wallet on a real store: credits and spends (a price the balance does not cover changes
// nothing), the balance never wrapping round, each change traced with its amount and new
// balance, the level payout and the reward's spending each stored in one write, also when the
// wallet is called inside an event delivery (an ad's answer).
#include "engine/platform/SqlitePrefsStore.h"
#include "game/economy/Wallet.h"
#include "game/levels/LevelIndex.h"
#include "game/events/MetaEvents.h"
#include "game/persistence/CurrencySavable.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "game/persistence/RewardProgressSavable.h"
#include "tests/game/persistence/PersistenceFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace {

using testing::ElementsAre;

class WalletTest : public PersistenceTest {
protected:
    WalletTest() { Ostra::Event<CurrencyChanged>::AddListener(traced_); }
    ~WalletTest() override { Ostra::Event<CurrencyChanged>::RemoveListener(traced_); }

    static void SetProgress(int32_t level, int32_t currency, int32_t reward) {
        GameState::Default().Get<LevelIndexSavable>()->SetValue(level);
        GameState::Default().Get<CurrencySavable>()->SetValue(currency);
        GameState::Default().Get<RewardProgressSavable>()->SetValue(reward);
    }
    // Level, currency and reward progress as a second connection reads them from the store.
    std::vector<int32_t> Stored() const {
        const engine::SqlitePrefsStore other(folder.Path(), engine::SqlitePrefsStore::Access::ReadOnly);
        std::vector<int32_t> read(3, -1);
        for (const auto& e : nlohmann::json::parse(other.GetString("DefaultGameState", "[]"))) {
            const std::string type = e["$type"];
            if (type == "LevelIndexSavable, Gatefall") read[0] = e["Value"];
            if (type == "CurrencySavable, Gatefall") read[1] = e["Value"];
            if (type == "RewardProgressSavable, Gatefall") read[2] = e["Value"];
        }
        return read;
    }

    std::vector<std::string> traced;

private:
    Ostra::Callback<CurrencyChanged> traced_{[this](const CurrencyChanged& e) {
        traced.push_back(e.Reason + " " + std::to_string(e.Amount) + " -> " + std::to_string(e.Balance));
    }};
};

TEST_F(WalletTest, CreditsAndSpendsAreTracedAndAPriceTheBalanceDoesNotCoverIsRefused) {
    SetProgress(0, 30, 0);
    Wallet::Credit(25, "GainCurrency");
    EXPECT_TRUE(Wallet::Spend(50, "Revive"));
    EXPECT_FALSE(Wallet::Spend(50, "Revive")) << "5 left";
    // Designer data below 0 moves nothing.
    Wallet::Credit(-20, "Reward");
    EXPECT_TRUE(Wallet::Spend(-20, "Revive"));
    EXPECT_EQ(Wallet::Balance(), 5);
    EXPECT_EQ(Stored()[1], 5);
    EXPECT_THAT(traced, ElementsAre("GainCurrency 25 -> 55", "Revive -50 -> 5"));
}

TEST_F(WalletTest, TheBalanceStopsAtTheLargestIntAndTracesWhatWasAdded) {
    SetProgress(0, std::numeric_limits<int32_t>::max() - 10, 0);
    Wallet::Credit(25, "Reward");
    Wallet::Credit(25, "Reward");
    EXPECT_EQ(Wallet::Balance(), std::numeric_limits<int32_t>::max());
    EXPECT_THAT(traced, ElementsAre("Reward 10 -> 2147483647")) << "a credit that changes nothing is not traced";
}

// Each call as a screen makes it: from a button (outside any delivery) and on an ad's answer
// (inside one, where SavableChanged waits until the delivery is done). A kill at any moment
// leaves the store before or after the whole change.
struct WriteCase {
    const char* name;
    bool insideDelivery;
};
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }
class WalletWrites : public WalletTest, public testing::WithParamInterface<WriteCase> {
protected:
    void Run(const std::function<void()>& change) {
        if (!GetParam().insideDelivery) return change();
        Ostra::Callback<CurrencyChanged> inside{[&](const CurrencyChanged& e) {
            if (e.Reason == "Trigger") change();
        }};
        Ostra::Event<CurrencyChanged>::AddListener(inside);
        CurrencyChanged{0, 0, "Trigger"}.Invoke();
        Ostra::Event<CurrencyChanged>::RemoveListener(inside);
    }
};

TEST_P(WalletWrites, TheLevelPayoutIsOneStoredWrite) {
    SetProgress(7, 10, 90);
    std::vector<std::vector<int32_t>> seen;
    Ostra::Callback<SavableChanged> watch{[&](const SavableChanged&) { seen.push_back(Stored()); }};
    Ostra::Event<SavableChanged>::AddListener(watch);
    int32_t numberSeen = -1;
    Run([&] {
        Wallet::PayOutLevel(12, [&](int32_t levelNumber) {
            numberSeen = levelNumber;
            return 30;
        });
    });
    Ostra::Event<SavableChanged>::RemoveListener(watch);
    EXPECT_EQ(numberSeen, 8) << "the progress is worked out for the number of the level just completed";
    const std::vector<int32_t> before{7, 10, 90}, after{8, 22, 100};
    EXPECT_EQ(Stored(), after) << "the progress stops at full";
    for (const auto& s : seen) EXPECT_TRUE(s == before || s == after) << s[0] << " " << s[1] << " " << s[2];
}

TEST_P(WalletWrites, SpendingTheRewardProgressIsStoredWithTheReward) {
    SetProgress(3, 0, 100);
    Run([] { Wallet::SpendRewardProgress([] { Wallet::Credit(1000, "Reward"); }); });
    EXPECT_EQ(Stored(), (std::vector<int32_t>{3, 1000, 0}));
}

INSTANTIATE_TEST_SUITE_P(, WalletWrites, testing::Values(WriteCase{"FromAButton", false}, WriteCase{"OnAnAdsAnswer", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WalletTest, ThePayoutOfTheLastLevelTheGameCanCountKeepsItsIndex) {
    SetProgress(LevelIndex::kLast, 0, 0);
    Wallet::PayOutLevel(5, {});
    EXPECT_EQ(Stored(), (std::vector<int32_t>{LevelIndex::kLast, 5, 0}));
}

}  // namespace
