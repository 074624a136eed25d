/*
 * Plays designed levels and judges whether each can be won or lost, and how often simulated
 * players win it. RunLevelValidator checks the options, takes the level list from the main scene,
 * has LevelPlays fill one LevelReport per level, and hands the reports to the printer, the JSON
 * writer and the chart. LevelPlays works in two batches, because the run without a cut must find
 * the rope pieces before plays that cut them can be set up. The LevelReport methods work out their
 * verdicts from the stored trials on each call, so changing what a trial holds changes the text,
 * the JSON, the chart and the exit code together.
 */
#include "qa/LevelValidator.h"

#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/core/Template.h"
#include "game/levels/CustomLevel.h"
#include "game/levels/LevelManager.h"
#include "game/ui/effects/FirstTimeHint.h"
#include "game/persistence/ScopedPrefsStore.h"
#include "qa/LayoutCheck.h"
#include "qa/LevelChart.h"
#include "qa/PlayPool.h"
#include "qa/SimulatedPlayer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <functional>
#include <map>
#include <set>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kPlayerSettings = "qa/simulated-player.json";
// The first levels teach: they may be won every way.
constexpr int32_t kTeachingLevels = 3;

std::string CutName(const std::optional<std::string>& cut) { return cut ? "cut " + *cut : "no cut"; }

}  // namespace

std::vector<std::string> DesignedLevels(const ValidatorOptions& options) {
    // The scene's screens read the stored settings as they load; this look at the list keeps
    // nothing. The store outlives the scene, and is given once the runtime has begun its clock, so
    // a trace of every validation starts the same.
    std::optional<ScopedPrefsStore> store;
    engine::Runtime runtime(options.runtime);
    store.emplace(std::make_shared<engine::MemoryPrefsStore>());
    // addSystems must be set here; RunLevelValidator checks that before it asks for the list.
    options.addSystems(runtime);
    runtime.LoadScene("scenes/main.json");
    const LevelManager* manager = engine::FindObjectOfType<LevelManager>();
    if (!manager) throw engine::ContentError("scenes/main.json", "objects", "the main scene has no LevelManager");
    // A test level set in the scene stops the validation, because the runs would play it whatever
    // level index they had saved.
    if (manager->_testLevel)
        throw engine::ContentError("scenes/main.json", "LevelManager._testLevel",
                                   "set to " + manager->_testLevel->AssetPath() +
                                       ": every run would play it; clear it to validate the designed levels");
    std::vector<std::string> levels;
    // A level's position in this list is its index in the reports, so an empty entry is an error
    // rather than skipped: skipping it would shift the levels after it. The error can use
    // levels.size() as the position because each earlier entry has added exactly one path.
    for (const auto& level : manager->_customLevels) {
        if (!level)
            throw engine::ContentError("scenes/main.json", "LevelManager._customLevels[" + std::to_string(levels.size()) + "]",
                                       "names no level");
        levels.push_back(level->AssetPath());
    }
    return levels;
}

// The first winning trial in trial order, or else the one that landed the most balls, the earlier
// one on a tie. The play without a cut is stored first, so it is preferred when it wins. Trials
// must not be empty.
const Trial& LevelReport::Best() const {
    const Trial* best = &trials.front();
    for (const Trial& trial : trials) {
        if (trial.result.Won()) return trial;
        if (trial.result.landed > best->result.landed) best = &trial;
    }
    return *best;
}

// A win by a simulated player counts too: a level that loses with each plain cut may still be won
// by cutting at the right moment after the lid.
bool LevelReport::Winnable() const {
    return Best().result.Won() || std::any_of(timedTrials.begin(), timedTrials.end(), [](const TimedTrial& t) { return t.result.Won(); });
}

// Any play that is not a win counts as lost here, including one whose balls came to rest or whose
// time ran out.
bool LevelReport::CanBeLost() const {
    return std::any_of(trials.begin(), trials.end(), [](const Trial& t) { return !t.result.Won(); }) ||
           std::any_of(timedTrials.begin(), timedTrials.end(), [](const TimedTrial& t) { return !t.result.Won(); });
}

// Looks only at the plain trials: one choice of cut must win and another must not. A level where
// only the moment of the cut separates winning from losing does not count; TimingMatters covers
// that.
bool LevelReport::AsksForDecision() const {
    return Best().result.Won() && std::any_of(trials.begin(), trials.end(), [](const Trial& t) { return !t.result.Won(); });
}

// Compares each plain cut with the timed plays of the same piece. If cutting a piece before the
// lid wins and cutting it one second after the lid fails, the moment matters. Timed plays whose
// cut was never made are left out, since their result says nothing about when to cut.
bool LevelReport::TimingMatters() const {
    for (const Trial& trial : trials) {
        if (!trial.cut) continue;
        const bool won = trial.result.Won();
        for (const TimedTrial& timed : timedTrials)
            if (timed.cut == trial.cut && timed.result.cutMade && timed.result.Won() != won) return true;
    }
    return false;
}

namespace {

// Lists the cuts in trial order, or gives "-" when none fits. WinningCuts compares against that
// "-", so the two must change together.
std::string CutsThat(const std::vector<Trial>& trials, bool win) {
    std::string cuts;
    for (const Trial& trial : trials)
        if (trial.result.Won() == win) cuts += (cuts.empty() ? "" : ", ") + CutName(trial.cut);
    return cuts.empty() ? "-" : cuts;
}

// Balls landed over balls needed: 9 of 12 gives 0.75. A level that needs no balls, or a play that
// never learned the number, gives 0 instead of a division by zero.
double Margin(const AttemptResult& result) { return result.needed > 0 ? static_cast<double>(result.landed) / result.needed : 0.0; }

}  // namespace

// Timed wins are named only when no plain trial wins, marked as in "cut Level/Left/Rope in time".
// Several timed plays can win with the same piece, so a piece whose text is already in the list is
// not added again.
std::string LevelReport::WinningCuts() const {
    std::string cuts = CutsThat(trials, true);
    if (cuts != "-") return cuts;
    cuts.clear();
    for (const TimedTrial& timed : timedTrials)
        if (timed.result.Won() && timed.cut && cuts.find(*timed.cut + " in time") == std::string::npos)
            cuts += (cuts.empty() ? "" : ", ") + CutName(timed.cut) + " in time";
    return cuts.empty() ? "-" : cuts;
}
std::string LevelReport::LosingCuts() const { return CutsThat(trials, false); }

// Margins come from the plain trials alone. Timed plays stop once the level is decided, so their
// landed count can miss balls that would still have dropped into the cup.
double LevelReport::BestMargin() const {
    double best = 0;
    for (const Trial& trial : trials) best = std::max(best, Margin(trial.result));
    return best;
}

double LevelReport::WorstMargin() const {
    double worst = Margin(trials.front().result);
    for (const Trial& trial : trials) worst = std::min(worst, Margin(trial.result));
    return worst;
}

// Each timed trial stands for a whole group of players and is weighted by its size: a winning
// group of 120 and a losing one of 80 give 120 wins in 200 plays. Without simulated players both
// numbers keep their starting values.
PassRate LevelReport::Rate() const {
    PassRate rate;
    for (const TimedTrial& timed : timedTrials) {
        rate.plays += timed.players;
        if (timed.result.Won()) rate.wins += timed.players;
    }
    return rate;
}

namespace {

// Simulated players whose plans end alike: the first one's plan, and how many they are.
struct PlayGroup {
    // plan.piece, when set, is an index into the rope pieces found by the uncut run of the same
    // level, so it means nothing with another level's pieces.
    PlayPlan plan;
    int32_t players = 0;
};

class LevelPlays {
public:
    // afterFrame is copied into each attempt, so when it is set the pool gets a single worker and
    // the plays do not compete for it.
    explicit LevelPlays(const ValidatorOptions& options)
        : options_(options), pool_(options.afterFrame ? 1 : options.workers) {}

    // Results are matched to attempts by position alone. For each level the second batch holds one
    // attempt per rope piece, then one per player group that cuts something; the last loop must
    // take them in exactly that order. A level with 2 pieces and 3 groups, one of which cuts
    // nothing, adds 2 + 2 = 4 attempts.
    std::vector<LevelReport> Validate(const std::vector<std::pair<int32_t, std::string>>& levels) {
        std::vector<LevelReport> reports;
        std::vector<AttemptSetup> first;
        for (const auto& [index, asset] : levels) {
            reports.push_back(LevelReport{index, asset, {}, {}, {}, {}});
            first.push_back(Setup(index, std::nullopt));
            // Only the uncut run checks the first screen. That check comes before any cut, so
            // repeating it in the other plays would only repeat its faults.
            first.back().checkFirstScreen = true;
        }
        // Without a cut first: that run finds the level's rope pieces, and stands for every
        // simulated player who cuts nothing.
        const std::vector<AttemptResult> uncut = pool_.Play(first);
        std::vector<AttemptSetup> more;
        std::vector<std::vector<PlayGroup>> groups(reports.size());
        for (size_t i = 0; i < reports.size(); ++i) {
            const std::vector<PieceInView>& pieces = uncut[i].ropeParts;
            // These cuts have no delay set, so the piece is touched as soon as it is on screen,
            // before the lid if it is visible by then.
            for (const PieceInView& piece : pieces) more.push_back(Setup(reports[i].index, piece.path));
            // A hint the player was shown in an earlier level is stored as done and not shown again.
            const bool hinted = uncut[i].ropeHint && !HintsBefore(reports[i].index).count(*uncut[i].ropeHint);
            groups[i] = Groups(reports[i].index, pieces, hinted);
            for (const PlayGroup& group : groups[i])
                if (group.plan.piece) more.push_back(Timed(reports[i].index, pieces[*group.plan.piece].path, group.plan));
        }
        const std::vector<AttemptResult> played = pool_.Play(more);
        // Runs on across levels without being reset. It moves forward once for each attempt that
        // was queued and stays put for a group that cuts nothing.
        size_t next = 0;
        for (size_t i = 0; i < reports.size(); ++i) {
            LevelReport& report = reports[i];
            const std::vector<PieceInView>& pieces = uncut[i].ropeParts;
            report.trials.push_back({std::nullopt, uncut[i]});
            report.firstScreenFaults = uncut[i].firstScreenFaults;
            for (const PieceInView& piece : pieces) report.trials.push_back({piece.path, played[next++]});
            for (const PlayGroup& group : groups[i]) {
                // Players who cut nothing share the uncut run, whatever time they took before the
                // lid, so no further attempt is played for them.
                if (!group.plan.piece) {
                    report.timedTrials.push_back({std::nullopt, std::nullopt, group.players, uncut[i]});
                    continue;
                }
                report.timedTrials.push_back({pieces[*group.plan.piece].path, CutAfterLid(group.plan), group.players, played[next++]});
            }
            report.layoutFaults = LayoutFaults(report.asset);
        }
        return reports;
    }

private:
    // Loaded on first use and kept. The runtime is needed only for its asset loader and ends with
    // this block, while the shared pointer keeps the settings alive. With no simulated plays this
    // is never reached, so the settings file is not read.
    const SimulatedPlayerSettings& Settings() {
        if (!settings_) {
            engine::Runtime runtime(options_.runtime);
            settings_ = runtime.Assets().Load<SimulatedPlayerSettings>(kPlayerSettings);
        }
        return *settings_;
    }

    // The hintIds of the first-time hints in the designed levels before this one.
    std::set<std::string> HintsBefore(int32_t index) {
        // Reads the full designed list, not just the levels being validated, so that checking one
        // level alone finds the same earlier hints as checking the pack. The list is kept because
        // fetching it loads the main scene.
        if (!designed_) designed_ = DesignedLevels(options_);
        std::set<std::string> hints;
        engine::Runtime runtime(options_.runtime);
        // For index 3 this visits levels 0, 1 and 2; for index 0 it visits none and the set stays
        // empty.
        for (int32_t i = 0; i < index && i < static_cast<int32_t>(designed_->size()); ++i) {
            const auto level = runtime.Assets().Load<CustomLevel>((*designed_)[static_cast<size_t>(i)]);
            // A std::function rather than a plain lambda, because it has to call itself by name to
            // walk down the children. It reads the level's template directly, so nothing is
            // spawned.
            std::function<void(const engine::GameObject&)> visit = [&](const engine::GameObject& object) {
                if (const auto* hint = object.GetComponent<FirstTimeHint>()) hints.insert(hint->hintId);
                for (const engine::Transform* child : object.GetTransform().Children()) visit(child->GetGameObject());
            };
            visit(level->levelTemplate->Root());
        }
        return hints;
    }

    // The level's simulated players, grouped by how their plays end.
    std::vector<PlayGroup> Groups(int32_t index, const std::vector<PieceInView>& pieces, bool hinted) {
        std::vector<PlayGroup> groups;
        if (options_.plays <= 0) return groups;
        // Each level has players of its own: validating one level alone gives its figures of the whole pack.
        SimulatedPlayer player(Settings(), options_.runtime.seed * 7919u + static_cast<uint32_t>(index));
        // One player object makes all the draws in sequence, so a change in the number or order of
        // its draws changes the plans that follow. With seed 1, level 3 starts from 7919 + 3 =
        // 7922.
        for (int32_t i = 0; i < options_.plays; ++i) {
            const PlayPlan plan = player.Draw(pieces, hinted);
            // Only plans that could end differently are played. 200 players may fall into 15
            // groups, which costs 15 attempts at most, and the first plan of a group is the one
            // that is played.
            auto same = std::find_if(groups.begin(), groups.end(), [&](const PlayGroup& g) { return g.plan.SameOutcome(plan); });
            if (same == groups.end()) groups.push_back({plan, 1});
            else ++same->players;
        }
        return groups;
    }

    // No value means the cut comes before the lid, which is how the attempt reads an empty
    // cutAfterLid. Otherwise steps become game seconds: 4 steps with a timingStep of 0.25 make 1
    // second.
    std::optional<float> CutAfterLid(const PlayPlan& plan) {
        if (plan.cutSteps == PlayPlan::kBeforeLid) return std::nullopt;
        return static_cast<float>(plan.cutSteps) * Settings().timingStep;
    }

    // The common base of all attempts. Each gets a store of its own, so nothing one play saves can
    // reach another, even when several run side by side.
    AttemptSetup Setup(int32_t index, const std::optional<std::string>& cut) const {
        AttemptSetup setup;
        setup.runtime = options_.runtime;
        // Trying levels never touches the player's progress, nor needs a folder.
        setup.store = std::make_shared<engine::MemoryPrefsStore>();
        setup.levelIndex = index;
        setup.cut = cut;
        setup.timeLimit = options_.timeLimit;
        setup.addSystems = options_.addSystems;
        setup.afterFrame = options_.afterFrame;
        return setup;
    }

    // A simulated player's play: the plan sets how long the player looks before the lid and when
    // the cut follows. It stops at the decision because only win or loss is counted for the pass
    // rate.
    AttemptSetup Timed(int32_t index, const std::string& cut, const PlayPlan& plan) {
        AttemptSetup setup = Setup(index, cut);
        setup.lookSeconds = static_cast<float>(plan.reactionSteps) * Settings().timingStep;
        setup.cutAfterLid = CutAfterLid(plan);
        setup.stopAtDecision = true;
        return setup;
    }

    // The level spawned on its own in a fresh game, and checked as it lies.
    std::vector<std::string> LayoutFaults(const std::string& asset) const {
        engine::Runtime runtime(options_.runtime);
        options_.addSystems(runtime);
        return LayoutCheck::SpawnAndCheck(runtime, asset);
    }

    const ValidatorOptions& options_;
    PlayPool pool_;
    std::shared_ptr<const SimulatedPlayerSettings> settings_;
    std::optional<std::vector<std::string>> designed_;
};

}  // namespace

// Reports come back in the order of the given levels. The index chooses what is played and the
// asset what is checked for layout, so each pair must name the same level; nothing here compares
// them. options must have addSystems set.
std::vector<LevelReport> ValidateLevels(const ValidatorOptions& options, const std::vector<std::pair<int32_t, std::string>>& levels) {
    return LevelPlays(options).Validate(levels);
}

namespace {

std::string Percent(double share) { return fmt::format("{:.0f}%", share * 100); }

class ValidatorPrinter {
public:
    ValidatorPrinter(const ValidatorOptions& options, std::ostream& out) : options_(options), out_(out) {}

    //   level 3 (levels/two-doors.json): can be won with cut Level/Left/Rope; landed 12 of 12; finished at 14.2 s
    //     [no cut: Failed 3/12 at 9.1 s; cut Level/Left/Rope: Completed 12/12 at 14.2 s]
    //     simulated: 120 of 200 players win (60%, 53% to 67%); the moment of the cut matters
    void PrintLine(const LevelReport& report) const {
        const AttemptResult& best = report.Best().result;
        std::string line = fmt::format("level {} ({}): ", report.index, report.asset);
        line += report.Winnable() ? "can be won with " + report.WinningCuts() : std::string("CANNOT be won");
        // "stopped" means that the best play had no result: its balls came to rest or its time ran
        // out.
        line += fmt::format("; landed {} of {}; {} at {:.1f} s", best.landed, best.needed,
                            best.result ? "finished" : "stopped", best.seconds);
        std::string tries;
        // A play whose chosen piece never came on screen went on without the cut. The note keeps
        // its result from being read as the effect of cutting.
        for (const Trial& trial : report.trials)
            tries += fmt::format("{}{}{}: {} {}/{} at {:.1f} s", tries.empty() ? "" : "; ", CutName(trial.cut),
                                 trial.cut && !trial.result.cutMade ? " (never on screen)" : "", trial.result.Outcome(),
                                 trial.result.landed, trial.result.needed, trial.result.seconds);
        out_ << line << "  [" << tries << "]\n";
        const PassRate rate = report.Rate();
        if (rate.plays > 0)
            out_ << fmt::format("  simulated: {} of {} players win ({}, {} to {}){}\n", rate.wins, rate.plays, Percent(rate.Estimate()),
                                Percent(rate.Low()), Percent(rate.High()),
                                report.TimingMatters() ? "; the moment of the cut matters" : "");
        for (const std::string& fault : report.layoutFaults) out_ << "  layout: " << fault << "\n";
        // Layout faults already begin with the asset's name, while first-screen faults do not, so
        // it is added here.
        for (const std::string& fault : report.firstScreenFaults) out_ << "  layout warning: " << report.asset << ": " << fault << "\n";
        out_ << std::flush;
    }

    // The header and the rows repeat the same column widths and must be changed together. The time
    // column is 7 wide in both: the rows use 6 for the number and 1 for the "s".
    void PrintTable(const std::vector<LevelReport>& reports) const {
        out_ << "\n"
             << fmt::format("{:<6} {:<32} {:<7} {:<8} {:>7} {:>7}  {:>11}  {:<6} {:>4} {:>11}  {} | {}\n", "level", "asset",
                            "can win", "can lose", "landed", "time", "margin b/w", "timing", "pass", "95%", "winning cuts",
                            "losing cuts");
        for (const LevelReport& report : reports) {
            const AttemptResult& best = report.Best().result;
            const PassRate rate = report.Rate();
            out_ << fmt::format("{:<6} {:<32} {:<7} {:<8} {:>7} {:>6.1f}s  {:>11}  {:<6} {:>4} {:>11}  {} | {}\n", report.index,
                                report.asset, report.Winnable() ? "yes" : "NO", report.CanBeLost() ? "yes" : "no",
                                fmt::format("{}/{}", best.landed, best.needed), best.seconds,
                                fmt::format("{:.2f}/{:.2f}", report.BestMargin(), report.WorstMargin()),
                                report.TimingMatters() ? "yes" : "no", rate.plays ? Percent(rate.Estimate()) : "-",
                                rate.plays ? fmt::format("{}-{}", Percent(rate.Low()), Percent(rate.High())) : "-",
                                report.WinningCuts(), report.LosingCuts());
        }
        const auto count = [&](auto predicate) { return std::count_if(reports.begin(), reports.end(), predicate); };
        const auto winnable = count([](const LevelReport& r) { return r.Winnable(); });
        const auto faulty = count([](const LevelReport& r) { return !r.layoutFaults.empty(); });
        out_ << fmt::format("{} of {} levels can be won\n", winnable, reports.size())
             << (faulty ? fmt::format("{} of {} levels have layout faults\n", faulty, reports.size()) : "every layout is clear\n");
        // Levels 0 to 2 are exempt as teaching levels. A level that asks for no decision has
        // either no winning trial or only winning ones, so looking at the best trial is enough to
        // choose the wording. The warning does not affect the exit code.
        for (const LevelReport& report : reports)
            if (report.index >= kTeachingLevels && !report.AsksForDecision())
                out_ << fmt::format("warning: level {} ({}) asks for no decision: {}\n", report.index, report.asset,
                                    report.Best().result.Won() ? "every tried play wins" : "no tried play wins");
        out_ << std::flush;
    }

    bool WriteJson(const std::vector<LevelReport>& reports, std::ostream& err) const {
        nlohmann::ordered_json levels = nlohmann::ordered_json::array();
        // The play without a cut is written as null. Unlike the printed table, these lists leave
        // out wins that depend on timing, so canWin can be true while winningCuts is empty.
        const auto cuts = [](const LevelReport& report, bool win) {
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (const Trial& trial : report.trials)
                if (trial.result.Won() == win) list.push_back(trial.cut ? nlohmann::ordered_json(*trial.cut) : nullptr);
            return list;
        };
        for (const LevelReport& report : reports) {
            const PassRate rate = report.Rate();
            // The JSON library turns a braced list into an object only when each element is a pair
            // that starts with a string. An entry of another shape would turn the whole level into
            // an array.
            levels.push_back({{"index", report.index},
                              {"asset", report.asset},
                              {"canWin", report.Winnable()},
                              {"canBeLost", report.CanBeLost()},
                              {"asksForDecision", report.AsksForDecision()},
                              {"winningCuts", cuts(report, true)},
                              {"losingCuts", cuts(report, false)},
                              {"timingMatters", report.TimingMatters()},
                              {"bestMargin", report.BestMargin()},
                              {"worstMargin", report.WorstMargin()},
                              {"plays", rate.plays},
                              {"wins", rate.wins},
                              {"passRate", rate.Estimate()},
                              {"passRateLow", rate.Low()},
                              {"passRateHigh", rate.High()},
                              {"layoutFaults", report.layoutFaults},
                              {"firstScreenFaults", report.firstScreenFaults}});
        }
        const nlohmann::ordered_json document = {{"seed", options_.runtime.seed}, {"plays", options_.plays}, {"levels", levels}};
        std::ofstream file(options_.json);
        file << document.dump(2) << "\n";
        // Closed before the test because buffered text may reach the disk only now; a full disk
        // would otherwise go unnoticed. A file that could not be opened fails the same test.
        file.close();
        if (file) return true;
        err << "gatefall: --json " << options_.json.string() << ": cannot be written\n";
        return false;
    }

private:
    const ValidatorOptions& options_;
    std::ostream& out_;
};

}  // namespace

// Returns 0 when each chosen level can be won and has no layout faults, 1 when one of them falls
// short, and 2 when the options or content are wrong or an output file could not be written.
// First-screen faults are printed but do not change the code.
int RunLevelValidator(const ValidatorOptions& options) {
    std::ostream& out = options.out ? *options.out : std::cout;
    std::ostream& err = options.err ? *options.err : std::cerr;
    if (!options.addSystems) {
        err << "gatefall: the level validator needs the game's engine systems\n";
        return 2;
    }
    // Zero is allowed: it skips the simulated players and leaves the plain trials and the layout
    // check.
    if (options.plays < 0) {
        err << fmt::format("gatefall: --plays {} is not a number of plays (0 or more)\n", options.plays);
        return 2;
    }
    try {
        const std::vector<std::string> levels = DesignedLevels(options);
        if (levels.empty()) {
            err << "gatefall: scenes/main.json: the LevelManager lists no levels (_customLevels)\n";
            return 2;
        }
        const auto count = static_cast<int32_t>(levels.size());
        // With 12 designed levels, 0 to 11 are accepted.
        if (options.level && (*options.level < 0 || *options.level >= count)) {
            err << fmt::format("gatefall: --level {} is not a designed level (0 to {})\n", *options.level, count - 1);
            return 2;
        }
        std::vector<std::pair<int32_t, std::string>> chosen;
        // A single chosen level keeps its index in the full list, since that index is what the
        // attempt saves and plays.
        for (int32_t i = 0; i < count; ++i)
            if (!options.level || *options.level == i) chosen.emplace_back(i, levels[i]);
        const std::vector<LevelReport> reports = ValidateLevels(options, chosen);
        const ValidatorPrinter printer(options, out);
        for (const LevelReport& report : reports) printer.PrintLine(report);
        printer.PrintTable(reports);
        // A failed JSON file does not stop the chart from being drawn. Either failure gives 2,
        // which takes precedence over the 1 for a faulty level.
        bool written = options.json.empty() || printer.WriteJson(reports, err);
        if (!options.plot.empty()) {
            if (LevelChart::Write(options.plot, reports)) out << "chart: " << options.plot.string() << "\n";
            else written = false;
        }
        if (!written) return 2;
        // Checked last, after the reports have been printed and saved, so a failing level still
        // leaves its full results behind.
        for (const LevelReport& report : reports)
            if (!report.Winnable() || !report.layoutFaults.empty()) return 1;
        return 0;
    } catch (const engine::ContentError& error) {
        err << "gatefall: " << error.what() << "\n";
        return 2;
    }
}
