#pragma once
// Plays many level attempts side by side. The game keeps its state per process (the scene, the
// clock, the event bus, the stores), so each worker is a process of its own, forked before any of
// its attempts starts: every attempt is a fresh headless game there, as it would be alone, and a
// worker's results come back to this process through a pipe.
#include "qa/LevelAttempt.h"

#include <vector>

class PlayPool {
public:
    // `workers` processes at most; with 1 (or one attempt) everything plays in this process, which
    // a window or a trace needs.
    explicit PlayPool(int workers) : workers_(workers) {}

    // The results in the order of the setups. Throws engine::ContentError for a level an attempt
    // cannot play (the first such, as that attempt threw it), std::runtime_error when a worker dies.
    std::vector<AttemptResult> Play(const std::vector<AttemptSetup>& setups) const;

    // The processors this process may run on.
    static int AvailableProcessors();

private:
    int workers_;
};
