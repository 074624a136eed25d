/*
 * Works out which levels can be won by playing each of them several times with the same seed.
 * RunLevelValidator reads the level list from the main scene and hands each chosen index to
 * Validator, which plays once uncut and then once per rope piece that the first run found. The
 * trials gather in a LevelReport, from which the printed line, the table and the exit code are
 * drawn. Each play goes through PlayLevelAttempt, which builds a runtime of its own; the options
 * and the optional window are shared by all of them.
 */
#include "game/gameplay/LevelValidator.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/gameplay/LevelAttempt.h"
#include "game/levels/LevelManager.h"

#include <fmt/format.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Trial {
    std::optional<std::string> cut;
    AttemptResult result;
    // An empty result never equals Completed, so a stuck run counts as not won.
    bool Won() const { return result.result == LevelResult::Completed; }
};

struct LevelReport {
    int32_t index = 0;
    std::string asset;
    std::vector<Trial> trials;

    // The run the level's line speaks of: the first win, else the run without a cut.
    const Trial& Deciding() const {
        for (const Trial& trial : trials)
            if (trial.Won()) return trial;
        // Needs at least one trial; Validate puts the uncut run first, so front() is that run.
        return trials.front();
    }
    bool Winnable() const { return Deciding().Won(); }
};

std::string CutName(const std::optional<std::string>& cut) { return cut ? "cut " + *cut : "no cut"; }

std::string Outcome(const AttemptResult& result) {
    return result.result ? std::string(engine::EnumName(*result.result)) : "stuck";
}

// The designed levels of the main scene's level manager, by asset path.
std::vector<std::string> DesignedLevels(const std::filesystem::path& assets) {
    // This runtime serves only to read the list and ends with the function, before the attempts
    // build theirs.
    engine::Runtime runtime(engine::RuntimeOptions{assets});
    runtime.LoadScene("scenes/main.json");
    const LevelManager* manager = engine::FindObjectOfType<LevelManager>();
    if (!manager) throw engine::ContentError("scenes/main.json", "objects", "the main scene has no LevelManager");
    std::vector<std::string> levels;
    // An empty slot keeps its place in the list, so positions still match the saved level index.
    for (const auto& level : manager->_customLevels) levels.push_back(level ? level->AssetPath() : "(none)");
    return levels;
}

class Validator {
public:
    // Keeps references to the options and the output stream, so both must outlive the validator.
    explicit Validator(const ValidatorOptions& options)
        : options_(options), out_(options.out ? *options.out : std::cout) {
        if (options.window) platform_ = engine::Platform::Create({});
    }

    LevelReport Validate(int32_t index, const std::string& asset) {
        LevelReport report{index, asset, {}};
        // The uncut run goes first because its result names the rope pieces to try: a level with 3
        // pieces is played 4 times.
        report.trials.push_back({std::nullopt, Play(index, std::nullopt, {})});
        for (const std::string& piece : report.trials.front().result.ropeParts)
            report.trials.push_back({piece, Play(index, piece, {})});
        // Traced in an extra run, since the deciding trial is known only once all of them have
        // been played.
        if (options_.trace) Trace(report);
        PrintLine(report);
        return report;
    }

    void PrintTable(const std::vector<LevelReport>& reports) const {
        out_ << "\n"
             << fmt::format("{:<6} {:<24} {:<9} {:>13} {:>9}  {}\n", "level", "asset", "winnable", "landed/needed",
                            "time", "winning cuts");
        int winnable = 0;
        for (const LevelReport& report : reports) {
            const AttemptResult& shown = report.Deciding().result;
            winnable += report.Winnable();
            out_ << fmt::format("{:<6} {:<24} {:<9} {:>13} {:>8.1f}s  {}\n", report.index, report.asset,
                                report.Winnable() ? "yes" : "NO", fmt::format("{}/{}", shown.landed, shown.needed),
                                shown.seconds, WinningCuts(report));
        }
        out_ << fmt::format("{} of {} levels can be won\n", winnable, reports.size());
    }

private:
    AttemptResult Play(int32_t index, const std::optional<std::string>& cut,
                       std::function<void(const Ostra::Internal::AbstractEvent&)> trace) {
        AttemptSetup setup;
        setup.assets = options_.assets;
        setup.seed = options_.seed;
        setup.levelIndex = index;
        setup.cut = cut;
        setup.timeLimit = options_.timeLimit;
        setup.addSystems = options_.addSystems;
        setup.trace = std::move(trace);
        // Only a window waits between frames; headless runs go as fast as they can be computed.
        if (platform_) setup.afterFrame = [this] { platform_->WaitForNextFrame(); };
        return PlayLevelAttempt(setup);
    }

    // The deciding run once more with the trace on; the same seed must give the same run.
    void Trace(const LevelReport& report) {
        const Trial& deciding = report.Deciding();
        const AttemptResult again = Play(report.index, deciding.cut, options_.trace);
        // Compares outcome and landed balls, not the time; a mismatch is logged and leaves the
        // report unchanged.
        if (again.result != deciding.result.result || again.landed != deciding.result.landed)
            engine::Log::Error("[LevelValidator] level {} played differently with the same seed: {} {} then {} {}",
                               report.index, Outcome(deciding.result), deciding.result.landed, Outcome(again),
                               again.landed);
    }

    // Wins without a cut and with piece A give "no cut, cut A"; no win gives "-".
    static std::string WinningCuts(const LevelReport& report) {
        std::string cuts;
        for (const Trial& trial : report.trials)
            if (trial.Won()) cuts += (cuts.empty() ? "" : ", ") + CutName(trial.cut);
        return cuts.empty() ? "-" : cuts;
    }

    void PrintLine(const LevelReport& report) const {
        const AttemptResult& shown = report.Deciding().result;
        std::string line = fmt::format("level {} ({}): ", report.index, report.asset);
        line += report.Winnable() ? "can be won with " + WinningCuts(report) : std::string("CANNOT be won");
        line += fmt::format("; landed {} of {}; finished after {:.1f} s", shown.landed, shown.needed, shown.seconds);
        std::string tries;
        for (const Trial& trial : report.trials)
            tries += fmt::format("{}{}: {} {}/{} in {:.1f} s", tries.empty() ? "" : "; ", CutName(trial.cut),
                                 Outcome(trial.result), trial.result.landed, trial.result.needed, trial.result.seconds);
        // Flushed per level, so progress shows while later levels are still being played.
        out_ << line << "  [" << tries << "]\n" << std::flush;
    }

    const ValidatorOptions& options_;
    std::ostream& out_;
    std::unique_ptr<engine::Platform> platform_;
};

}  // namespace

int RunLevelValidator(const ValidatorOptions& options) {
    std::ostream& err = options.err ? *options.err : std::cerr;
    if (!options.addSystems) {
        err << "gatefall: the level validator needs the game's engine systems\n";
        return 2;
    }
    try {
        const std::vector<std::string> levels = DesignedLevels(options.assets);
        // With 5 levels, 0 to 4 pass and 5 is refused.
        if (options.level && (*options.level < 0 || *options.level >= static_cast<int32_t>(levels.size()))) {
            err << fmt::format("gatefall: --level {} is not a designed level (0 to {})\n", *options.level,
                               static_cast<int>(levels.size()) - 1);
            return 2;
        }
        Validator validator(options);
        std::vector<LevelReport> reports;
        // Walks all indices even for a single level, so the report keeps the level's own index.
        for (int32_t i = 0; i < static_cast<int32_t>(levels.size()); ++i)
            if (!options.level || *options.level == i) reports.push_back(validator.Validate(i, levels[i]));
        validator.PrintTable(reports);
        // Decided after the table is printed, so one unwinnable level does not hide the others.
        for (const LevelReport& report : reports)
            if (!report.Winnable()) return 1;
        return 0;
    } catch (const engine::ContentError& error) {
        err << "gatefall: " << error.what() << "\n";
        return 2;
    } catch (const std::runtime_error& error) {
        // Ends up here when an attempt finds no main camera or no rope piece at the cut path.
        err << "gatefall: " << error.what() << "\n";
        return 2;
    }
}
