#pragma once
// The level validator, a tool for designers: plays every designed level (or one) headless the way a
// player would, once without cutting a rope and once for each rope piece the level offers, and
// prints one line per level (whether it can be won, with which cuts, balls landed of balls needed,
// game time to the finish) and a table of all levels at the end.
// Wired to `gatefall validate-levels [--level N] [--window] [--trace FILE] [--seed N]`.
#include "engine/core/Runtime.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>

struct ValidatorOptions {
    std::filesystem::path assets;
    // 0-based, as the saved level index; every designed level when absent.
    std::optional<int32_t> level;
    uint32_t seed = 0;
    // Adds the engine systems the game runs with to each fresh runtime. Required.
    std::function<void(engine::Runtime&)> addSystems;
    // Called after every frame of every run (a window shows it and keeps the frame rate).
    std::function<void()> afterFrame;
    // Game seconds a run may take before it counts as unfinished.
    float timeLimit = 90;
    std::ostream* out = nullptr;  // the lines and the table; standard output when null
    std::ostream* err = nullptr;  // bad content and options; standard error when null
};

// 0 when every validated level can be won, 1 when one cannot, 2 for bad content or options.
int RunLevelValidator(const ValidatorOptions& options);
