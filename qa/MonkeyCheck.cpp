#include "qa/MonkeyCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <tuple>

namespace {

using Trace = std::vector<nlohmann::json>;

bool IsEvent(const nlohmann::json& line, std::string_view event) { return line.value("event", "") == event; }

bool IsChangeOf(const nlohmann::json& line, std::string_view savable) {
    return IsEvent(line, "SavableChanged") && line.value("Savable", "") == savable;
}

int64_t FrameOf(const nlohmann::json& line) { return line.value("frame", int64_t{-1}); }

std::string Describe(const nlohmann::json& line) {
    return fmt::format("{} at frame {} ({} s)", line.value("event", "?"), FrameOf(line), line.value("t", 0.0));
}

// A revive paid with coins: its spend comes just before it in the same frame.
bool IsBoughtRevive(const Trace& trace, const std::vector<MonkeyCheck::BalanceChange>& changes, size_t line) {
    for (auto change = changes.rbegin(); change != changes.rend(); ++change)
        if (change->line < line)
            return change->amount < 0 && change->reason == "Revive" && FrameOf(trace[change->line]) == FrameOf(trace[line]);
    return false;
}

// The screens' moments that end what the rewarded requests still open can pay for.
constexpr std::array<std::string_view, 5> kRequestEnds = {"LevelStarted", "LevelFinished", "LevelSummaryStarted",
                                                          "RewardPanelRequested", "LevelTransitionStarted"};

// One ad request and what followed it: until the screen changed after its answer.
struct Request {
    std::string source;
    bool rewarded = true;  // an interstitial only owes its answer
    size_t line = 0;
    bool answered = false;
    std::optional<size_t> watched;  // the line of its first "Watched" answer
    int coins = 0, revives = 0, collectibles = 0;

    bool PaysCoins() const { return rewarded && (source == "MultiplyCurrency" || source == "GainCurrency" || source == "Reward"); }
    int Pays() const {
        if (source == "Revive") return revives;
        if (source == "Reward") return coins + collectibles;
        return coins;
    }
};

// The open request a payout of a kind belongs to: the one answered "Watched" last that is not
// paid yet, else the one answered last, else the one asked last.
template <class Pays>
Request* PaidBy(std::vector<Request>& open, Pays paysThisKind) {
    Request* best = nullptr;
    auto rank = [](const Request& r) { return std::make_tuple(r.watched && r.Pays() == 0, r.watched.value_or(0), r.line); };
    for (Request& request : open)
        if (request.rewarded && paysThisKind(request) && (!best || rank(request) > rank(*best))) best = &request;
    return best;
}

// The request an answer is for: the trace names only the requester and the ad's type, so the
// oldest such request still waiting, else the last one (a late reward after the close).
Request* AnsweredBy(std::vector<Request>& open, std::string_view source, bool rewarded) {
    Request* last = nullptr;
    for (Request& request : open) {
        if (request.source != source || request.rewarded != rewarded) continue;
        if (!request.answered) return &request;
        last = &request;
    }
    return last;
}

// An answer no open request takes: its requester's last request was over when the game moved on
// to another screen while the ad was still up, or it never asked for such an ad.
using OverRequests = std::vector<std::pair<Request, size_t>>;  // each with the line of its screen change
std::string UnmatchedAnswer(const Trace& trace, size_t answer, const OverRequests& over) {
    const nlohmann::json& line = trace[answer];
    const std::string source = line.value("SourceId", "");
    const bool rewarded = line.value("AdType", "") == "Rewarded";
    const auto past = std::find_if(over.begin(), over.end(), [&](const auto& o) {
        return o.first.source == source && o.first.rewarded == rewarded;
    });
    if (past == over.end())
        return fmt::format("stray answer: {} answered {} for \"{}\", which has no such ad open", Describe(line),
                           line.value("AdResult", ""), source);
    return fmt::format("behind the ad: the {} ad \"{}\" requested at frame {} was still up when the game moved on ({}); it "
                       "was answered {} at frame {}", rewarded ? "rewarded" : "interstitial", source,
                       FrameOf(trace[past->first.line]), Describe(trace[past->second]), line.value("AdResult", ""), FrameOf(line));
}

void Judge(const Trace& trace, const Request& request, std::vector<std::string>& faults) {
    const int pays = request.Pays();
    const std::string asked = fmt::format("the {} ad \"{}\" requested at frame {}", request.rewarded ? "rewarded" : "interstitial",
                                          request.source, FrameOf(trace[request.line]));
    if (!request.answered) faults.push_back(fmt::format("unanswered ad: {} never got its answer", asked));
    if (!request.rewarded) return;
    if (request.watched && pays != 1) {
        faults.push_back(fmt::format("{}: {} was answered Watched at frame {} and paid {} times",
                                     pays == 0 ? "lost payout" : "paid twice", asked, FrameOf(trace[*request.watched]), pays));
    } else if (!request.watched && pays > 0 && request.source != "Reward") {
        // The reward screen's plain claim pays without an ad; the other requesters never do.
        faults.push_back(fmt::format("paid without a watched ad: {} was paid {} times with no Watched answer", asked, pays));
    }
}

}  // namespace

// The wallet's account: every credit and spend is traced as CurrencyChanged with its amount and
// what paid. A balance written past the wallet has no such line, so the sum misses it.
std::vector<MonkeyCheck::BalanceChange> MonkeyCheck::BalanceChanges(const Trace& trace) {
    std::vector<BalanceChange> changes;
    for (size_t i = 0; i < trace.size(); ++i) {
        if (!IsEvent(trace[i], "CurrencyChanged") || !trace[i].contains("Amount") || !trace[i]["Amount"].is_number_integer())
            continue;
        changes.push_back({i, trace[i]["Amount"].get<int32_t>(), trace[i].value("Reason", "")});
    }
    return changes;
}

std::vector<std::string> MonkeyCheck::Check(const Trace& trace, int32_t startBalance, int32_t storedBalance) {
    std::vector<std::string> faults;
    CheckNoDeadEnd(trace, faults);
    CheckLevelPayouts(trace, faults);
    const std::vector<BalanceChange> changes = BalanceChanges(trace);
    CheckAdPayouts(trace, changes, faults);
    int64_t sum = startBalance;
    for (const BalanceChange& change : changes) {
        sum += change.amount;
        if (sum < 0) faults.push_back(fmt::format("balance below zero: {} after {}", sum, Describe(trace[change.line])));
    }
    if (sum != storedBalance)
        faults.push_back(fmt::format("balance mismatch: stored {}, but the start {} and the traced credits and spends make {}",
                                     storedBalance, startBalance, sum));
    return faults;
}

void MonkeyCheck::CheckNoDeadEnd(const Trace& trace, std::vector<std::string>& faults) {
    std::optional<size_t> started, finished;
    for (size_t i = 0; i < trace.size(); ++i) {
        if (IsEvent(trace[i], "LevelStarted")) started = i;
        if (IsEvent(trace[i], "LevelFinished")) finished = i;
    }
    if (started && (!finished || *finished < *started)) return;
    faults.push_back(fmt::format("dead end: no level started after the rescue; the last result was {}, the last event {}",
                                 finished ? Describe(trace[*finished]) : "none", trace.empty() ? "none" : Describe(trace.back())));
}

void MonkeyCheck::CheckLevelPayouts(const Trace& trace, std::vector<std::string>& faults) {
    std::vector<size_t> owed;  // completed levels not paid yet
    std::optional<int64_t> index;
    for (size_t i = 0; i < trace.size(); ++i) {
        const nlohmann::json& line = trace[i];
        if (IsEvent(line, "LevelFinished") && line.value("LevelResult", "") == "Completed") owed.push_back(i);
        if (IsEvent(line, "LevelStarted") && !owed.empty()) {
            faults.push_back(fmt::format("lost payout: the level completed at frame {} was not paid before the next level started "
                                         "at frame {}", FrameOf(trace[owed.front()]), FrameOf(line)));
            owed.clear();
        }
        if (!IsChangeOf(line, "LevelIndexSavable") || !line.contains("Value") || !line["Value"].is_number_integer()) continue;
        const int64_t now = line["Value"].get<int64_t>();
        if (owed.empty())
            faults.push_back(fmt::format("paid twice: the saved level index changed to {} at frame {} with no completed level "
                                         "to pay for", now, FrameOf(line)));
        else
            owed.erase(owed.begin());
        if (index && now != *index + 1)
            faults.push_back(fmt::format("level index jump: the saved level index went from {} to {} at frame {}", *index, now,
                                         FrameOf(line)));
        index = now;
    }
    for (size_t line : owed)
        faults.push_back(fmt::format("lost payout: the level completed at frame {} was never paid", FrameOf(trace[line])));
}

void MonkeyCheck::CheckAdPayouts(const Trace& trace, const std::vector<BalanceChange>& changes, std::vector<std::string>& faults) {
    std::vector<Request> open;
    // At a screen change the answered requests are over; one still waiting for its answer goes on.
    // The last answered one of each requester is remembered: a later answer means its ad was still
    // up when the game moved on.
    OverRequests over;
    auto close = [&](bool waitingToo, size_t at) {
        for (auto request = open.begin(); request != open.end();) {
            if (!waitingToo && !request->answered) {
                ++request;
                continue;
            }
            Judge(trace, *request, faults);
            std::erase_if(over, [&](const auto& o) { return o.first.source == request->source && o.first.rewarded == request->rewarded; });
            over.emplace_back(*request, at);
            request = open.erase(request);
        }
    };
    size_t change = 0;
    for (size_t i = 0; i < trace.size(); ++i) {
        const nlohmann::json& line = trace[i];
        const std::string event = line.value("event", "");
        const std::string source = line.value("SourceId", "");
        if (std::find(kRequestEnds.begin(), kRequestEnds.end(), event) != kRequestEnds.end())
            close(false, i);
        const bool rewarded = line.value("AdType", "") == "Rewarded";
        if (event == "AdRequested") open.push_back(Request{.source = source, .rewarded = rewarded, .line = i, .watched = std::nullopt});
        Request* answered = event == "AdFinished" ? AnsweredBy(open, source, rewarded) : nullptr;
        if (event == "AdFinished" && !answered) faults.push_back(UnmatchedAnswer(trace, i, over));
        if (answered) {
            answered->answered = true;
            if (line.value("AdResult", "") == "Watched" && !answered->watched) answered->watched = i;
        }
        if (event == "ReviveUsed" && !IsBoughtRevive(trace, changes, i))
            if (Request* revive = PaidBy(open, [](const Request& r) { return r.source == "Revive"; })) ++revive->revives;
        if (IsChangeOf(line, "CollectionSavable"))
            if (Request* reward = PaidBy(open, [](const Request& r) { return r.source == "Reward"; })) ++reward->collectibles;
        while (change < changes.size() && changes[change].line < i) ++change;
        // A credit names what paid it: a level's payout, or the requester of the ad.
        if (change < changes.size() && changes[change].line == i && changes[change].amount > 0) {
            const std::string& paidBy = changes[change].reason;
            if (Request* paid = PaidBy(open, [&](const Request& r) { return r.PaysCoins() && r.source == paidBy; })) ++paid->coins;
        }
    }
    close(true, trace.size());
}
