// The monkey run's checks on small traces written as the game writes them: each fault it is there
// to find is found, named, and a sound run (a bought revive, a reward claimed without its ad after
// the ad was closed early) is not taken for one.
#include "qa/MonkeyCheck.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using nlohmann::json;
using testing::HasSubstr;

// Trace lines in the game's shape, one frame each unless told.
json Line(int64_t frame, const std::string& event, json fields = json::object()) {
    fields["frame"] = frame;
    fields["t"] = static_cast<double>(frame) / 60.0;
    fields["event"] = event;
    return fields;
}
json Changed(int64_t frame, const std::string& savable, json value) {
    return Line(frame, "SavableChanged", {{"Savable", savable}, {"Value", std::move(value)}});
}
json Paid(int64_t frame, int32_t amount, int32_t balance, const std::string& reason) {
    return Line(frame, "CurrencyChanged", {{"Amount", amount}, {"Balance", balance}, {"Reason", reason}});
}
json Requested(int64_t frame, const std::string& source) {
    return Line(frame, "AdRequested", {{"AdType", "Rewarded"}, {"SourceId", source}, {"IgnoreNoAds", true}});
}
json Answered(int64_t frame, const std::string& source, const std::string& result) {
    return Line(frame, "AdFinished", {{"AdType", "Rewarded"}, {"AdResult", result}, {"SourceId", source}});
}
json Finished(int64_t frame, const std::string& result) {
    return Line(frame, "LevelFinished", {{"LevelIndex", 0}, {"LevelResult", result}, {"TotalScore", 10}});
}
json Started(int64_t frame) { return Line(frame, "LevelStarted", {{"LevelIndex", 1}}); }

// A won level paid (index 0 -> 1, 20 coins), the level after it started: from a balance of 100.
std::vector<json> WonAndPaid() {
    return {Started(1), Finished(10, "Completed"), Line(10, "LevelSummaryStarted"), Changed(12, "LevelIndexSavable", 1),
            Changed(12, "CurrencySavable", 120), Paid(12, 20, 120, "LevelPayout"), Changed(12, "RewardProgressSavable", 40)};
}

std::vector<json> With(std::vector<json> trace, const std::vector<json>& more) {
    trace.insert(trace.end(), more.begin(), more.end());
    return trace;
}

struct Case {
    const char* name;
    std::vector<json> trace;
    int32_t stored;             // the balance in the store afterwards (started at 100)
    const char* fault;          // a part of the one fault expected; null: none
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class MonkeyCheckCases : public testing::TestWithParam<Case> {};

TEST_P(MonkeyCheckCases, FindsTheFaultOrNone) {
    const Case& c = GetParam();
    const std::vector<std::string> faults = MonkeyCheck::Check(c.trace, 100, c.stored);
    if (!c.fault) {
        EXPECT_THAT(faults, testing::IsEmpty());
    } else {
        ASSERT_EQ(faults.size(), 1u) << testing::PrintToString(faults);
        EXPECT_THAT(faults[0], HasSubstr(c.fault));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Monkey, MonkeyCheckCases,
    testing::Values(
        Case{"WonLevelPaidOnceThenTheNextStarted", With(WonAndPaid(), {Started(30)}), 120, nullptr},
        Case{"CoinsAdWatchedAndPaidOnce",
             With(WonAndPaid(), {Requested(20, "MultiplyCurrency"), Line(20, "AdStarted"), Answered(50, "MultiplyCurrency", "Watched"),
                                 Paid(50, 20, 140, "MultiplyCurrency"), Answered(60, "MultiplyCurrency", "Skipped"), Started(90)}),
             140, nullptr},
        // A closed ad whose reward comes late still pays once.
        Case{"RewardAfterTheCloseStillPaysOnce",
             {Started(1), Finished(5, "Exited"), Requested(20, "GainCurrency"), Answered(40, "GainCurrency", "Skipped"),
              Answered(40, "GainCurrency", "Watched"), Paid(40, 100, 200, "GainCurrency"), Started(90)},
             200, nullptr},
        Case{"ReviveBoughtWithCoinsIsNoAdPayout",
             {Started(1), Finished(5, "Failed"), Requested(10, "Revive"), Answered(12, "Revive", "NotReady"),
              Paid(20, -50, 50, "Revive"), Line(20, "ReviveUsed"), Finished(40, "Exited"), Started(60)},
             50, nullptr},
        Case{"RewardClaimedPlainAfterItsAdWasClosedEarly",
             With(WonAndPaid(), {Line(20, "RewardPanelRequested"), Requested(25, "Reward"), Answered(30, "Reward", "Skipped"),
                                 Changed(40, "CollectionSavable", json{{"StarBall", true}}), Started(90)}),
             120, nullptr},
        // The second of two quick requests is refused while the first ad is up.
        Case{"SecondRequestRefusedWhileTheFirstIsOpen",
             With(WonAndPaid(), {Requested(20, "MultiplyCurrency"), Requested(21, "GainCurrency"),
                                 Answered(21, "GainCurrency", "NotReady"), Answered(50, "MultiplyCurrency", "Watched"),
                                 Paid(50, 20, 140, "MultiplyCurrency"), Started(90)}),
             140, nullptr},
        // The second request took the ad: its requester is answered, the first waits for ever.
        Case{"SecondRequestTakesTheFirstOnesAnswer",
             With(WonAndPaid(), {Started(30), Finished(31, "Exited"), Requested(40, "MultiplyCurrency"), Requested(41, "GainCurrency"),
                                 Answered(60, "GainCurrency", "Skipped"), Started(90)}),
             120, "unanswered ad"},
        // The simulated ad let a level be played under it; its late answer is still its answer.
        Case{"AnsweredAfterTheScreenChanged",
             {Requested(5, "GainCurrency"), Started(10), Finished(20, "Exited"), Answered(30, "GainCurrency", "Skipped"), Started(40)},
             100, nullptr},
        Case{"InterstitialLeftUnanswered",
             With(WonAndPaid(), {Line(20, "LevelTransitionStarted"),
                                 Line(22, "AdRequested", {{"AdType", "Interstitial"}, {"SourceId", "LevelTransition"}}),
                                 Started(90)}),
             120, "unanswered ad: the interstitial ad"},
        // The rewarded ad's close answered as the interstitial's requester, which asked for no rewarded ad.
        Case{"AnswerToTheWrongRequester",
             {Started(1), Finished(5, "Exited"), Requested(20, "GainCurrency"), Answered(40, "GainCurrency", "Skipped"),
              Answered(41, "LevelTransition", "Skipped"), Started(90)},
             100, "stray answer"},
        // The doubled coins paid at the end of the countdown, the curtain run, then the ad closed.
        Case{"GameMovedOnBehindTheAd",
             With(WonAndPaid(), {Requested(20, "MultiplyCurrency"), Answered(50, "MultiplyCurrency", "Watched"),
                                 Paid(50, 20, 140, "MultiplyCurrency"), Line(55, "LevelTransitionStarted"),
                                 Answered(70, "MultiplyCurrency", "Skipped"), Started(90)}),
             140, "behind the ad"},
        Case{"EndsOnAResultScreen", With(WonAndPaid(), {Started(30), Finished(40, "Completed"), Changed(42, "LevelIndexSavable", 2)}),
             120, "dead end"},
        Case{"NoLevelEverStarted", {Line(1, "LevelSpawned")}, 100, "dead end"},
        Case{"LevelPaidTwice", With(WonAndPaid(), {Changed(14, "LevelIndexSavable", 2), Started(30)}), 120, "paid twice"},
        Case{"LevelNeverPaid", {Started(1), Finished(10, "Completed"), Started(30)}, 100, "lost payout"},
        Case{"WatchedAdNeverPaid",
             With(WonAndPaid(), {Requested(20, "MultiplyCurrency"), Answered(50, "MultiplyCurrency", "Watched"),
                                 Line(55, "LevelTransitionStarted"), Started(90)}),
             120, "lost payout"},
        Case{"WatchedAdPaidTwice",
             {Started(1), Finished(5, "Exited"), Requested(20, "GainCurrency"), Answered(40, "GainCurrency", "Watched"),
              Paid(40, 100, 200, "GainCurrency"), Paid(41, 100, 300, "GainCurrency"), Started(90)},
             300, "paid twice"},
        Case{"ReviveByAdTwice",
             {Started(1), Finished(5, "Failed"), Requested(10, "Revive"), Answered(12, "Revive", "Watched"), Line(12, "ReviveUsed"),
              Line(13, "ReviveUsed"), Finished(40, "Exited"), Started(60)},
             100, "paid twice"},
        Case{"CoinsWithoutAWatchedAd",
             {Started(1), Finished(5, "Exited"), Requested(20, "GainCurrency"), Answered(40, "GainCurrency", "Skipped"),
              Paid(40, 100, 200, "GainCurrency"), Started(90)},
             200, "paid without a watched ad"},
        Case{"StoreMissesACredit", With(WonAndPaid(), {Started(30)}), 100, "balance mismatch"},
        // Coins written straight to the store, past the wallet: its account comes to less.
        Case{"CoinsWrittenPastTheWallet", With(WonAndPaid(), {Changed(20, "CurrencySavable", 150), Started(30)}), 150,
             "balance mismatch"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(MonkeyCheck, BalanceChangesAreTheWalletsTracedAmounts) {
    const std::vector<json> trace = {Changed(1, "CurrencySavable", 130), Paid(1, 30, 130, "LevelPayout"),
                                     Changed(2, "LevelIndexSavable", 3), Paid(3, -50, 80, "Revive")};
    const std::vector<MonkeyCheck::BalanceChange> changes = MonkeyCheck::BalanceChanges(trace);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].line, 1u);
    EXPECT_EQ(changes[0].amount, 30);
    EXPECT_EQ(changes[0].reason, "LevelPayout");
    EXPECT_EQ(changes[1].line, 3u);
    EXPECT_EQ(changes[1].amount, -50);
    EXPECT_EQ(changes[1].reason, "Revive");
}

}  // namespace
