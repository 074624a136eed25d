#pragma once
// One headless play of one designed level, the way a player plays it: the main scene loads with
// the saved level index set to the level and starts it, the balls drop into the start container,
// the chosen rope piece (if any) is touched through the pointer as soon as it is on screen (or at
// a set moment after the lid), the lid is pressed, and the run goes on until the level finishes
// (or is decided, when asked), every ball in play has come to rest outside the cup, or the time
// limit is reached.
#include "engine/core/Runtime.h"
#include "engine/platform/PrefsStore.h"
#include "qa/LevelPlayer.h"
#include "game/events/LevelEvents.h"
#include "qa/SimulatedPlayer.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct AttemptSetup {
    // The assets and the seed of the run.
    engine::RuntimeOptions runtime;
    // Where the run saves (the level index it plays is put there first); Prefs has it for the
    // length of the attempt, then the store it had before. Required.
    std::shared_ptr<engine::PrefsStore> store;
    int32_t levelIndex = 0;
    // Path of the rope piece to cut, as AttemptResult::ropeParts lists it; none for a run without a cut.
    std::optional<std::string> cut;
    // When set, the cut comes this many game seconds after the lid is touched (or later, once the
    // piece is on screen); otherwise as soon as the piece is on screen, before the lid.
    std::optional<float> cutAfterLid;
    // Game seconds the player looks at the full container before touching the lid.
    float lookSeconds = LevelPlayer::kSettleSeconds;
    // The run ends when the level is won or lost, without the finish that follows.
    bool stopAtDecision = false;
    // What the player sees as the level starts is checked (AttemptResult::firstScreenFaults).
    bool checkFirstScreen = false;
    // Game seconds from loading the scene before the run counts as unfinished.
    float timeLimit = 90;
    // Adds the engine systems the game runs with (physics, input, tweens, drawing).
    std::function<void(engine::Runtime&)> addSystems;
    // Called after every frame (a window shows it).
    std::function<void()> afterFrame;
};

struct AttemptResult {
    // None when the level did not finish (with stopAtDecision: was not decided).
    std::optional<LevelResult> result;
    // Why a level did not finish: its balls came to rest outside the cup (else the time ran out).
    bool atRest = false;
    // The chosen rope piece was touched (it may never come on screen).
    bool cutMade = false;
    int32_t landed = 0;
    int32_t needed = 0;
    // Game seconds from loading the scene to LevelFinished (or the decision, or the end of the run).
    float seconds = 0;
    // The level's cuttable rope pieces, in scene order, as the first screen shows them.
    std::vector<PieceInView> ropeParts;
    // As the player is about to open the lid, a first-time hint shows how to cut the first of
    // them: its hintId.
    std::optional<std::string> ropeHint;
    // With checkFirstScreen: what the level's first screen fails to show (its start container, the
    // goal), one line each.
    std::vector<std::string> firstScreenFaults;

    bool Won() const { return result == LevelResult::Completed; }
    // "Completed", "Failed", "at rest", "unfinished".
    std::string Outcome() const;
};

// Throws engine::ContentError for a level the validator cannot play: two rope pieces at one path,
// no lid, a cut piece that is not there.
AttemptResult PlayLevelAttempt(const AttemptSetup& setup);
