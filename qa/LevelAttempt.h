#pragma once
// One headless play of one designed level, the way a player plays it: the main scene loads with
// the saved level index set to the level and starts it, the balls drop into the start container,
// the chosen rope piece (if any) is touched through the pointer as soon as it is on screen, the
// lid is pressed, and the run goes on until the level finishes, every ball in play has come to
// rest outside the cup, or the time limit is reached.
#include "engine/core/Runtime.h"
#include "engine/platform/PrefsStore.h"
#include "game/events/LevelEvents.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct AttemptSetup {
    std::filesystem::path assets;
    // Where the run saves (the level index it plays is put there first); Prefs has it for the
    // length of the attempt, then the store it had before. Required.
    std::shared_ptr<engine::PrefsStore> store;
    uint32_t seed = 0;
    int32_t levelIndex = 0;
    // Path of the rope piece to cut, as AttemptResult::ropeParts lists it; none for a run without a cut.
    std::optional<std::string> cut;
    // Game seconds from loading the scene before the run counts as unfinished.
    float timeLimit = 90;
    // Adds the engine systems the game runs with (physics, input, tweens, drawing).
    std::function<void(engine::Runtime&)> addSystems;
    // Called after every frame (a window shows it).
    std::function<void()> afterFrame;
};

struct AttemptResult {
    // None when the level did not finish.
    std::optional<LevelResult> result;
    // Why a level did not finish: its balls came to rest outside the cup (else the time ran out).
    bool atRest = false;
    // The chosen rope piece was touched (it may never come on screen).
    bool cutMade = false;
    int32_t landed = 0;
    int32_t needed = 0;
    // Game seconds from loading the scene to LevelFinished (or to the end of the run).
    float seconds = 0;
    // The level's cuttable rope pieces, by path, in scene order.
    std::vector<std::string> ropeParts;

    bool Won() const { return result == LevelResult::Completed; }
    // "Completed", "Failed", "at rest", "unfinished".
    std::string Outcome() const;
};

// Throws engine::ContentError for a level the validator cannot play: two rope pieces at one path,
// no lid, a cut piece that is not there.
AttemptResult PlayLevelAttempt(const AttemptSetup& setup);
