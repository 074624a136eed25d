/*
 * Finds out by trial which levels can be won and turns the runs into text and an exit code. A
 * first runtime loads the main scene just to read the level list and is gone before the first
 * attempt builds its own. Validator then plays the chosen levels through PlayLevelAttempt and
 * gathers the runs in a LevelReport, whose pick of the best run feeds the line, the table and the
 * exit code alike. Bad content found at any stage travels as engine::ContentError up to
 * RunLevelValidator, which ends the validation there.
 */
#include "qa/LevelValidator.h"

#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "qa/LevelAttempt.h"
#include "game/levels/LevelManager.h"

#include <fmt/format.h>

#include <iostream>
#include <string>
#include <vector>

namespace {

// One run of a level with the cut it was given; an empty cut is the run that touches no rope.
struct Trial {
    std::optional<std::string> cut;
    AttemptResult result;
};

std::string CutName(const std::optional<std::string>& cut) { return cut ? "cut " + *cut : "no cut"; }

// The runs of one level in the order they were played. Best reads the first trial unchecked, so
// there must be at least one; Validate adds it before anything asks.
struct LevelReport {
    int32_t index = 0;
    std::string asset;
    std::vector<Trial> trials;

    // The run the level's line speaks of: the first win, else the run that landed the most balls.
    const Trial& Best() const {
        // Only a strictly higher count replaces the pick, so the earlier run keeps a tie: without
        // a win, runs landing 3, 7 and 7 balls give the second. A run that stops before
        // LevelFinished still has landed at 0.
        const Trial* best = &trials.front();
        for (const Trial& trial : trials) {
            if (trial.result.Won()) return trial;
            if (trial.result.landed > best->result.landed) best = &trial;
        }
        return *best;
    }
    // Best returns a win whenever there is one, so looking at that single run is enough.
    bool Winnable() const { return Best().result.Won(); }
    std::string WinningCuts() const {
        std::string cuts;
        for (const Trial& trial : trials)
            if (trial.result.Won()) cuts += (cuts.empty() ? "" : ", ") + CutName(trial.cut);
        return cuts.empty() ? "-" : cuts;
    }
};

// The designed levels of the main scene's level manager, by asset path.
std::vector<std::string> DesignedLevels(const ValidatorOptions& options) {
    engine::Runtime runtime(engine::RuntimeOptions{options.assets, options.seed});
    options.addSystems(runtime);
    runtime.LoadScene("scenes/main.json");
    const LevelManager* manager = engine::FindObjectOfType<LevelManager>();
    if (!manager) throw engine::ContentError("scenes/main.json", "objects", "the main scene has no LevelManager");
    if (manager->_testLevel)
        throw engine::ContentError("scenes/main.json", "LevelManager._testLevel",
                                   "set to " + manager->_testLevel->AssetPath() +
                                       ": every run would play it; clear it to validate the designed levels");
    std::vector<std::string> levels;
    // The position in this list is the level index an attempt saves before playing, so an empty
    // slot is an error: skipping it would shift later levels onto wrong indices. levels.size()
    // names the slot at hand, since each earlier slot added one path.
    for (const auto& level : manager->_customLevels) {
        if (!level)
            throw engine::ContentError("scenes/main.json", "LevelManager._customLevels[" + std::to_string(levels.size()) + "]",
                                       "names no level");
        levels.push_back(level->AssetPath());
    }
    return levels;
}

class Validator {
public:
    Validator(const ValidatorOptions& options, std::ostream& out) : options_(options), out_(out) {}

    LevelReport Validate(int32_t index, const std::string& asset) {
        LevelReport report{index, asset, {}};
        // The run without a cut also discovers the ropes: two pieces in its result make three runs
        // in all.
        report.trials.push_back({std::nullopt, Play(index, std::nullopt)});
        // A copy, because push_back in the loop may move the trials and leave a reference into the
        // first one dangling.
        const std::vector<std::string> pieces = report.trials.front().result.ropeParts;
        for (const std::string& piece : pieces) report.trials.push_back({piece, Play(index, piece)});
        PrintLine(report);
        return report;
    }

    void PrintTable(const std::vector<LevelReport>& reports) const {
        out_ << "\n"
             << fmt::format("{:<6} {:<32} {:<9} {:>7} {:>8}  {}\n", "level", "asset", "can win", "landed", "time",
                            "winning cuts");
        size_t winnable = 0;
        for (const LevelReport& report : reports) {
            const AttemptResult& best = report.Best().result;
            winnable += report.Winnable();
            // The landed pair is joined first so that 12/12 is padded as one column; the time
            // takes 7 places plus the s, matching the 8 of its heading.
            out_ << fmt::format("{:<6} {:<32} {:<9} {:>7} {:>7.1f}s  {}\n", report.index, report.asset,
                                report.Winnable() ? "yes" : "NO", fmt::format("{}/{}", best.landed, best.needed),
                                best.seconds, report.WinningCuts());
        }
        out_ << fmt::format("{} of {} levels can be won\n", winnable, reports.size()) << std::flush;
    }

private:
    // Each run gets its own empty store, so nothing saved carries over to the next. The attempt
    // keeps a reference to setup, which is fine as it ends inside PlayLevelAttempt.
    AttemptResult Play(int32_t index, const std::optional<std::string>& cut) {
        AttemptSetup setup;
        setup.assets = options_.assets;
        // Trying levels never touches the player's progress, nor needs a folder.
        setup.store = std::make_shared<engine::MemoryPrefsStore>();
        setup.seed = options_.seed;
        setup.levelIndex = index;
        setup.cut = cut;
        setup.timeLimit = options_.timeLimit;
        setup.addSystems = options_.addSystems;
        setup.afterFrame = options_.afterFrame;
        return PlayLevelAttempt(setup);
    }

    //   level 3 (levels/two-doors.json): can be won with cut Level/Left/Rope; landed 12 of 12; finished at 14.2 s
    //     [no cut: Failed 3/12 at 9.1 s; cut Level/Left/Rope: Completed 12/12 at 14.2 s]
    void PrintLine(const LevelReport& report) const {
        const AttemptResult& best = report.Best().result;
        std::string line = fmt::format("level {} ({}): ", report.index, report.asset);
        line += report.Winnable() ? "can be won with " + report.WinningCuts() : std::string("CANNOT be won");
        line += fmt::format("; landed {} of {}; {} at {:.1f} s", best.landed, best.needed,
                            best.result ? "finished" : "stopped", best.seconds);
        // A chosen piece that was never touched is marked, because that run played out without its
        // cut.
        std::string tries;
        for (const Trial& trial : report.trials)
            tries += fmt::format("{}{}{}: {} {}/{} at {:.1f} s", tries.empty() ? "" : "; ", CutName(trial.cut),
                                 trial.cut && !trial.result.cutMade ? " (never on screen)" : "", trial.result.Outcome(),
                                 trial.result.landed, trial.result.needed, trial.result.seconds);
        out_ << line << "  [" << tries << "]\n" << std::flush;
    }

    // Held by reference: options and stream must outlive the Validator, as they do in
    // RunLevelValidator.
    const ValidatorOptions& options_;
    std::ostream& out_;
};

}  // namespace

int RunLevelValidator(const ValidatorOptions& options) {
    std::ostream& out = options.out ? *options.out : std::cout;
    std::ostream& err = options.err ? *options.err : std::cerr;
    // Tested up front because DesignedLevels calls addSystems unchecked, and an empty
    // std::function throws std::bad_function_call, which the handler below does not catch.
    if (!options.addSystems) {
        err << "gatefall: the level validator needs the game's engine systems\n";
        return 2;
    }
    try {
        const std::vector<std::string> levels = DesignedLevels(options);
        if (levels.empty()) {
            err << "gatefall: scenes/main.json: the LevelManager lists no levels (_customLevels)\n";
            return 2;
        }
        const auto count = static_cast<int32_t>(levels.size());
        // With 12 levels the range is 0 to 11; an empty list has already returned, so count - 1 is
        // not negative here.
        if (options.level && (*options.level < 0 || *options.level >= count)) {
            err << fmt::format("gatefall: --level {} is not a designed level (0 to {})\n", *options.level, count - 1);
            return 2;
        }
        Validator validator(options, out);
        std::vector<LevelReport> reports;
        for (int32_t i = 0; i < count; ++i)
            if (!options.level || *options.level == i) reports.push_back(validator.Validate(i, levels[i]));
        validator.PrintTable(reports);
        for (const LevelReport& report : reports)
            if (!report.Winnable()) return 1;
        return 0;
    } catch (const engine::ContentError& error) {
        // An error partway through the levels lands here too: lines already printed stay, but no
        // table follows.
        err << "gatefall: " << error.what() << "\n";
        return 2;
    }
}
