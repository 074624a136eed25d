#pragma once
// What leaving the level being played means, shared by the back key on the level screen and the
// back button: play is marked paused, then the level finishes `Exited` with the score it has
// made so far. It also knows whether the level has its result already, so that a later exit
// never adds a second one, and it takes the score only from ScoreAdded raised since the level
// started (one remembered from an earlier level does not count).
//
// A revive gives the level back: until its next result the level may be left again.
#include "game/events/LevelEvents.h"

#include <memory>

class LevelExit {
public:
    LevelExit() = default;
    LevelExit(const LevelExit&) = delete;
    LevelExit& operator=(const LevelExit&) = delete;

    // The owner's Awake and OnDestroy.
    void Subscribe();
    void Unsubscribe();

    // A LevelFinished has been raised since the level last started or was revived.
    bool HasResult() const { return hasResult_; }
    // The level's total score: the last ScoreAdded since the level started, else 0.
    int32_t LevelScore() const;
    // PauseToggled(true), then LevelFinished(saved level index, Exited, LevelScore()).
    void Leave() const;

private:
    void OnLevelStarted(const LevelStarted& e);
    void OnLevelFinished(const LevelFinished& e);
    void OnReviveUsed(const ReviveUsed& e);

    std::shared_ptr<const ScoreAdded> scoreBeforeStart_;
    bool hasResult_ = false;
};
