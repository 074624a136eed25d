#pragma once
// The level validator, a tool for designers: plays every designed level (or one) headless the way a
// player would, once without cutting a rope and once for each rope piece the level offers, and
// prints one line per level (whether it can be won, with which cuts, balls landed of balls needed,
// game time to the finish, and the faults the layout check finds) and a table of all levels at the end.
// Wired to `gatefall validate-levels [--level N] [--window] [--trace FILE] [--seed N]`.
#include "engine/core/Runtime.h"
#include "qa/LevelAttempt.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

struct ValidatorOptions {
    // The assets and the seed of every run.
    engine::RuntimeOptions runtime;
    // 0-based, as the saved level index; every designed level when absent.
    std::optional<int32_t> level;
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

// One run of a level: with which cut, and how it went.
struct Trial {
    std::optional<std::string> cut;
    AttemptResult result;
};

// Every run of one level: without a cut, then one for each rope piece.
struct LevelReport {
    int32_t index = 0;
    std::string asset;
    std::vector<Trial> trials;
    // What the layout check found (qa/LayoutCheck.h); a level with faults does not pass.
    std::vector<std::string> layoutFaults;

    // The run the level's line speaks of: the first win, else the run that landed the most balls.
    const Trial& Best() const;
    bool Winnable() const { return Best().result.Won(); }
    // "no cut, cut Level/Left/Rope", or "-" when no run won.
    std::string WinningCuts() const;
};

// The designed levels of the main scene's level manager, by asset path. Throws
// engine::ContentError when the scene has none, or plays a test level instead.
std::vector<std::string> DesignedLevels(const ValidatorOptions& options);

// Plays the level every way the validator tries it, each run on a fresh in-memory store.
// Throws engine::ContentError for a level it cannot play.
LevelReport ValidateLevel(const ValidatorOptions& options, int32_t index, const std::string& asset);
