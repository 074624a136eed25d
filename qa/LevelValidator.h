#pragma once
// The level validator, a tool for designers: plays every designed level (or one) headless, first
// every way its choices allow (once without cutting a rope and once for each rope piece), then many
// times as first-time players would (qa/SimulatedPlayer.h), and prints one line per level and a
// table of all levels: whether it can be won and lost, which cuts decide it, whether the moment
// of the cut matters, the margin of balls landed over balls needed, the estimated pass rate, and
// what the layout check finds. It warns of levels past the first three that ask for no decision.
// Wired to `gatefall validate-levels [--level N] [--plays N] [--json FILE] [--plot FILE] [--window]
// [--trace FILE] [--seed N]`.
#include "engine/core/Runtime.h"
#include "qa/LevelAttempt.h"
#include "qa/PassRate.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

struct ValidatorOptions {
    // The assets and the seed of every run; the seed also drives the simulated players.
    engine::RuntimeOptions runtime;
    // 0-based, as the saved level index; every designed level when absent.
    std::optional<int32_t> level;
    // Simulated players per level; 0 plays each level only every way its choices allow.
    int32_t plays = 200;
    // Processes that play side by side (qa/PlayPool.h); 1 plays everything in this one.
    int workers = 1;
    // Where the figures go for tools (JSON) and as a chart along the pack (PNG); nowhere when empty.
    std::filesystem::path json;
    std::filesystem::path plot;
    // Adds the engine systems the game runs with to each fresh runtime. Required.
    std::function<void(engine::Runtime&)> addSystems;
    // Called after every frame of every run (a window shows it and keeps the frame rate).
    std::function<void()> afterFrame;
    // Game seconds a run may take before it counts as unfinished.
    float timeLimit = 90;
    std::ostream* out = nullptr;  // the lines and the table; standard output when null
    std::ostream* err = nullptr;  // bad content and options; standard error when null
};

// 0 when every validated level can be won and its layout is clear, 1 when one cannot or is not,
// 2 for bad content or options.
int RunLevelValidator(const ValidatorOptions& options);

// One run of a level every way its choices allow: with which cut, and how it went.
struct Trial {
    std::optional<std::string> cut;
    AttemptResult result;
};

// Simulated players whose plays came out alike: the cut and its moment after the lid (none: before
// it), how many players played it, and how it went (the run stops once the level is won or lost).
struct TimedTrial {
    std::optional<std::string> cut;
    std::optional<float> cutAfterLid;
    int32_t players = 0;
    AttemptResult result;
};

struct LevelReport {
    int32_t index = 0;
    std::string asset;
    // Without a cut, then one for each rope piece.
    std::vector<Trial> trials;
    std::vector<TimedTrial> timedTrials;
    // What the layout check found (qa/LayoutCheck.h); a level with faults does not pass.
    std::vector<std::string> layoutFaults;
    // What the first screen fails to show; a warning.
    std::vector<std::string> firstScreenFaults;

    // The tried run the level's line speaks of: the first win, else the run that landed the most balls.
    const Trial& Best() const;
    // Some run, tried or simulated, wins.
    bool Winnable() const;
    // Some run, tried or simulated, does not win.
    bool CanBeLost() const;
    // One tried run wins and one does not: the player's choice decides the level.
    bool AsksForDecision() const;
    // A piece that wins when cut at one moment and does not at another.
    bool TimingMatters() const;
    // "no cut, cut Level/Left/Rope", or "-" when no tried run won (lost); a piece whose tried cut
    // loses but whose cut at another moment wins is "cut Level/Left/Rope in time".
    std::string WinningCuts() const;
    std::string LosingCuts() const;
    // Balls landed over balls needed, of the tried run that landed the most and the least.
    double BestMargin() const;
    double WorstMargin() const;
    // Of the simulated players.
    PassRate Rate() const;
};

// The designed levels of the main scene's level manager, by asset path. Throws
// engine::ContentError when the scene has none, or plays a test level instead.
std::vector<std::string> DesignedLevels(const ValidatorOptions& options);

// Plays each level (index and asset) every way the validator tries it, each run on a fresh
// in-memory store, and checks its layout. Throws engine::ContentError for a level it cannot play
// or a simulated player's settings it cannot read.
std::vector<LevelReport> ValidateLevels(const ValidatorOptions& options, const std::vector<std::pair<int32_t, std::string>>& levels);
