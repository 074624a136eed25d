#include "qa/LevelValidator.h"

#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "game/levels/LevelManager.h"
#include "game/persistence/ScopedPrefsStore.h"
#include "qa/LayoutCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string CutName(const std::optional<std::string>& cut) { return cut ? "cut " + *cut : "no cut"; }

}  // namespace

std::vector<std::string> DesignedLevels(const ValidatorOptions& options) {
    // The scene's screens read the stored settings as they load; this look at the list keeps
    // nothing. The store outlives the scene, and is given once the runtime has begun its clock, so
    // a trace of every validation starts the same.
    std::optional<ScopedPrefsStore> store;
    engine::Runtime runtime(options.runtime);
    store.emplace(std::make_shared<engine::MemoryPrefsStore>());
    options.addSystems(runtime);
    runtime.LoadScene("scenes/main.json");
    const LevelManager* manager = engine::FindObjectOfType<LevelManager>();
    if (!manager) throw engine::ContentError("scenes/main.json", "objects", "the main scene has no LevelManager");
    if (manager->_testLevel)
        throw engine::ContentError("scenes/main.json", "LevelManager._testLevel",
                                   "set to " + manager->_testLevel->AssetPath() +
                                       ": every run would play it; clear it to validate the designed levels");
    std::vector<std::string> levels;
    for (const auto& level : manager->_customLevels) {
        if (!level)
            throw engine::ContentError("scenes/main.json", "LevelManager._customLevels[" + std::to_string(levels.size()) + "]",
                                       "names no level");
        levels.push_back(level->AssetPath());
    }
    return levels;
}

namespace {

AttemptResult Play(const ValidatorOptions& options, int32_t index, const std::optional<std::string>& cut) {
    AttemptSetup setup;
    setup.runtime = options.runtime;
    // Trying levels never touches the player's progress, nor needs a folder.
    setup.store = std::make_shared<engine::MemoryPrefsStore>();
    setup.levelIndex = index;
    setup.cut = cut;
    setup.timeLimit = options.timeLimit;
    setup.addSystems = options.addSystems;
    setup.afterFrame = options.afterFrame;
    return PlayLevelAttempt(setup);
}

}  // namespace

const Trial& LevelReport::Best() const {
    const Trial* best = &trials.front();
    for (const Trial& trial : trials) {
        if (trial.result.Won()) return trial;
        if (trial.result.landed > best->result.landed) best = &trial;
    }
    return *best;
}

std::string LevelReport::WinningCuts() const {
    std::string cuts;
    for (const Trial& trial : trials)
        if (trial.result.Won()) cuts += (cuts.empty() ? "" : ", ") + CutName(trial.cut);
    return cuts.empty() ? "-" : cuts;
}

LevelReport ValidateLevel(const ValidatorOptions& options, int32_t index, const std::string& asset) {
    LevelReport report{index, asset, {}};
    report.trials.push_back({std::nullopt, Play(options, index, std::nullopt)});
    const std::vector<std::string> pieces = report.trials.front().result.ropeParts;
    for (const std::string& piece : pieces) report.trials.push_back({piece, Play(options, index, piece)});
    return report;
}

namespace {

class Validator {
public:
    Validator(const ValidatorOptions& options, std::ostream& out) : options_(options), out_(out) {}

    LevelReport Validate(int32_t index, const std::string& asset) {
        LevelReport report = ValidateLevel(options_, index, asset);
        report.layoutFaults = LayoutFaults(asset);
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
            out_ << fmt::format("{:<6} {:<32} {:<9} {:>7} {:>7.1f}s  {}\n", report.index, report.asset,
                                report.Winnable() ? "yes" : "NO", fmt::format("{}/{}", best.landed, best.needed),
                                best.seconds, report.WinningCuts());
        }
        const auto faulty = std::count_if(reports.begin(), reports.end(), [](const LevelReport& r) { return !r.layoutFaults.empty(); });
        out_ << fmt::format("{} of {} levels can be won\n", winnable, reports.size())
             << (faulty ? fmt::format("{} of {} levels have layout faults\n", faulty, reports.size()) : "every layout is clear\n")
             << std::flush;
    }

private:
    // The level spawned on its own in a fresh game, and checked as it lies.
    std::vector<std::string> LayoutFaults(const std::string& asset) const {
        engine::Runtime runtime(options_.runtime);
        options_.addSystems(runtime);
        return LayoutCheck::SpawnAndCheck(runtime, asset);
    }

    //   level 3 (levels/two-doors.json): can be won with cut Level/Left/Rope; landed 12 of 12; finished at 14.2 s
    //     [no cut: Failed 3/12 at 9.1 s; cut Level/Left/Rope: Completed 12/12 at 14.2 s]
    void PrintLine(const LevelReport& report) const {
        const AttemptResult& best = report.Best().result;
        std::string line = fmt::format("level {} ({}): ", report.index, report.asset);
        line += report.Winnable() ? "can be won with " + report.WinningCuts() : std::string("CANNOT be won");
        line += fmt::format("; landed {} of {}; {} at {:.1f} s", best.landed, best.needed,
                            best.result ? "finished" : "stopped", best.seconds);
        std::string tries;
        for (const Trial& trial : report.trials)
            tries += fmt::format("{}{}{}: {} {}/{} at {:.1f} s", tries.empty() ? "" : "; ", CutName(trial.cut),
                                 trial.cut && !trial.result.cutMade ? " (never on screen)" : "", trial.result.Outcome(),
                                 trial.result.landed, trial.result.needed, trial.result.seconds);
        out_ << line << "  [" << tries << "]\n";
        for (const std::string& fault : report.layoutFaults) out_ << "  layout: " << fault << "\n";
        out_ << std::flush;
    }

    const ValidatorOptions& options_;
    std::ostream& out_;
};

}  // namespace

int RunLevelValidator(const ValidatorOptions& options) {
    std::ostream& out = options.out ? *options.out : std::cout;
    std::ostream& err = options.err ? *options.err : std::cerr;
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
            if (!report.Winnable() || !report.layoutFaults.empty()) return 1;
        return 0;
    } catch (const engine::ContentError& error) {
        err << "gatefall: " << error.what() << "\n";
        return 2;
    }
}
