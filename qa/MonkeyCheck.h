#pragma once
// What the monkey run holds every random player's game to, read off its event trace (one JSON
// object a line, as `--trace` writes it) and its store afterwards:
// - no dead end: the run ends in a started level, after the last result (the rescue's play press
//   started one);
// - every completed level pays once: each LevelFinished "Completed" is followed by exactly one
//   advance of the saved level index before the next level starts;
// - every watched rewarded ad pays once: an AdFinished "Watched" for a request pays that
//   requester's kind (coins for "MultiplyCurrency" and "GainCurrency", the revive for "Revive",
//   coins or a collectible for "Reward") exactly once before the screen changes after the answer;
//   a request not answered "Watched" pays nothing (a reward claimed without the ad aside); every
//   request, interstitials too, gets an answer, and every answer is for an open request, none
//   after the game moved on to another screen behind the ad;
// - the stored balance is the starting balance plus every credit and spend the wallet traced.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

class MonkeyCheck {
public:
    // One change of the balance.
    struct BalanceChange {
        size_t line;         // index in the trace
        int32_t amount;      // credit above zero, spend below
        std::string reason;  // what paid or was bought: "LevelPayout" or an offer's source id
    };

    // The credits and spends of the balance that the wallet traced, in trace order.
    static std::vector<BalanceChange> BalanceChanges(const std::vector<nlohmann::json>& trace);

    // Every fault found, each a line "<kind>: <what, naming the trace frame>"; none for a sound run.
    static std::vector<std::string> Check(const std::vector<nlohmann::json>& trace, int32_t startBalance,
                                          int32_t storedBalance);

private:
    static void CheckNoDeadEnd(const std::vector<nlohmann::json>& trace, std::vector<std::string>& faults);
    static void CheckLevelPayouts(const std::vector<nlohmann::json>& trace, std::vector<std::string>& faults);
    static void CheckAdPayouts(const std::vector<nlohmann::json>& trace, const std::vector<BalanceChange>& changes,
                               std::vector<std::string>& faults);
};
