#pragma once
// The soak, a tool for testers: plays level after level headless in one running game, through the
// game's own flow as far as it goes (the start request, the lid opened and the rope piece cut with
// which the level validator wins the level, the finish, the saved level index advanced as the
// level summary advances it, the transition to the next level), and watches for what a long
// session shows: a leak, a slowdown, an error line. Frame times are the CPU time of the game's
// thread, so that other programs on the machine do not count as the game slowing down.
//
//   soak: 1000 levels played (1000 completed, 0 failed, 0 abandoned), 612000 frames, 48.2 s
//   resident memory: 61.4 MB after level 50, 61.5 MB after level 1000: +0.2 % (goal: under +5 %)
//   frame time (CPU), 99th percentile: 0.092 ms in levels 1-100, 0.094 ms in levels 901-1000: +2.2 % (goal: under +10 %)
//   errors logged: 0
//   soak: passed
//
// A level the validator cannot win is still played, with its best run's cut; one that does not
// finish within the time limit is left through the back button's LevelFinished (Exited).
#include "engine/core/Runtime.h"
#include "engine/platform/PrefsStore.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>

struct SoakOptions {
    // The assets and the seed of the run.
    engine::RuntimeOptions runtime;
    int32_t levels = 1000;
    // Where the run saves, from the level index it holds on; Prefs has it for the run. Required.
    std::shared_ptr<engine::PrefsStore> store;
    // Prints "saved level index N" once the save of each advanced index has returned (is on disk
    // for a store on disk): what the kill test holds the store to.
    bool reportSaves = false;
    // Adds the engine systems the game runs with to each runtime. Required.
    std::function<void(engine::Runtime&)> addSystems;
    // Game seconds a level may take before it is left.
    float levelTimeLimit = 90;
    std::ostream* out = nullptr;  // progress and the summary; standard output when null
    std::ostream* err = nullptr;  // bad content; standard error when null
};

// 0 when every goal was met, 1 when one was not (an error logged, memory grown, frames slower),
// 2 for bad content or options.
int RunSoak(const SoakOptions& options);
