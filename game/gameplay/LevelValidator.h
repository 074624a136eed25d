#pragma once
// The level validator, a tool for designers: plays every designed level (or one) headless the way a
// player would, once without cutting a rope and once for each rope piece the level offers, and
// tells for each level whether it can be won, with which cuts, how many balls landed of how many
// needed, and how long the level took. Wired to `gatefall validate-levels [--level N]`.
#include "engine/core/Runtime.h"
#include "game/events/AbstractEvent.h"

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
    // Shows the runs in a window at the normal frame rate.
    bool window = false;
    // Adds the engine systems the game runs with to each fresh runtime (physics, input, tweens,
    // and drawing when there is a window). Required.
    std::function<void(engine::Runtime&)> addSystems;
    // The event trace: sees every event delivered in the run that decides each level's line (the
    // first winning run, else the run without a cut), while it is delivered.
    std::function<void(const Ostra::Internal::AbstractEvent&)> trace;
    // Game seconds a level may take before the run counts as stuck.
    float timeLimit = 90;
    std::ostream* out = nullptr;  // the lines and the table; standard output when null
    std::ostream* err = nullptr;  // bad content; standard error when null
};

// 0 when every validated level can be won, 1 when one cannot, 2 for bad content or options.
int RunLevelValidator(const ValidatorOptions& options);
