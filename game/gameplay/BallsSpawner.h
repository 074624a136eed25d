#pragma once
// Fills the start container of a freshly spawned level: the level's starting number of balls,
// one every `spawnInterval` seconds of game time, from the spawner's position.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "game/events/LevelEvents.h"
#include "game/levels/LevelContentCheck.h"

#include <vector>

class BallsSpawner : public engine::Component, public LevelContentCheck {
    GF_TYPE(BallsSpawner, engine::Component)
public:
    static void DeclareFields(engine::Fields<BallsSpawner>& f) {
        f("spawnInterval", &BallsSpawner::spawnInterval)("ballTemplate", &BallsSpawner::ballTemplate);
    }

    // Balls still to spawn for the current level.
    int32_t ballsCount = 0;
    float spawnInterval = 0.1f;
    engine::TemplateRef ballTemplate;

    // Some spawner of the scene is still dropping balls: a level is not lost while one is.
    static bool AnyBallsToSpawn();

    void Awake() override;
    void OnDestroy() override;
    std::optional<ContentProblem> FindContentProblem() const override;

private:
    void OnLevelSpawned(const LevelSpawned& e);
    void OnLevelFinished(const LevelFinished& e);
    void OnReviveUsed(const ReviveUsed& e);
    // Drops `count` balls, one every spawnInterval seconds.
    void Refill(int32_t count);
    engine::Routine Spawn();
    bool HasBallsToSpawn() const { return spawning_ && ballsCount > 0; }

    bool spawning_ = false;
    static inline std::vector<const BallsSpawner*> live_;
};
