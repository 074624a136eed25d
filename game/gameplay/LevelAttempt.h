#pragma once
// One headless play of one designed level, the way a player plays it: the main scene loads with
// the saved level index set to the level, the balls drop into the start container, the level is
// started as the home panel's play button starts it, the chosen rope piece (if any) is touched and
// the lid is pressed through the pointer, and the run goes on until the level finishes or the
// time limit is reached.
#include "engine/core/Runtime.h"
#include "game/events/AbstractEvent.h"
#include "game/events/LevelEvents.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct AttemptSetup {
    std::filesystem::path assets;
    uint32_t seed = 0;
    int32_t levelIndex = 0;
    // Path of the rope piece to cut, as RopeParts() lists it; none for a run without a cut.
    std::optional<std::string> cut;
    // Game seconds from the start of the level before the run counts as stuck.
    float timeLimit = 90;
    // Adds the engine systems the game runs with (physics, input, tweens, and drawing for a window).
    std::function<void(engine::Runtime&)> addSystems;
    // Sees every delivered event of the run, while it is delivered.
    std::function<void(const Ostra::Internal::AbstractEvent&)> trace;
    // Called after every frame (a window shows it).
    std::function<void()> afterFrame;
};

struct AttemptResult {
    // None when the level did not finish within the time limit.
    std::optional<LevelResult> result;
    int32_t landed = 0;
    int32_t needed = 0;
    // Game seconds from LevelStarted to LevelFinished (or to the time limit).
    float seconds = 0;
    // The level's cuttable rope pieces, by path, in scene order.
    std::vector<std::string> ropeParts;
};

AttemptResult PlayLevelAttempt(const AttemptSetup& setup);
