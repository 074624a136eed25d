/*
 * Drops a level's starting balls one at a time from a timed coroutine. A spawned level or a revive
 * sets the count and restarts the coroutine through Refill; a finished level stops it. The
 * spawning flag and the remaining count together tell AnyBallsToSpawn, which looks through a
 * static list of spawners, whether balls are still to come.
 */
#include "game/gameplay/BallsSpawner.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/GameManager.h"
#include "game/levels/CustomLevel.h"

#include <fmt/format.h>

#include <algorithm>

bool BallsSpawner::AnyBallsToSpawn() {
    return std::any_of(live_.begin(), live_.end(), [](const BallsSpawner* s) { return s->HasBallsToSpawn(); });
}

void BallsSpawner::Awake() {
    live_.push_back(this);
    Ostra::Event<LevelSpawned>::AddListener({this, &BallsSpawner::OnLevelSpawned});
    Ostra::Event<LevelFinished>::AddListener({this, &BallsSpawner::OnLevelFinished});
    Ostra::Event<ReviveUsed>::AddListener({this, &BallsSpawner::OnReviveUsed});
}

void BallsSpawner::OnDestroy() {
    // The list holds raw pointers, so the spawner has to leave it here or AnyBallsToSpawn would
    // read a destroyed object.
    live_.erase(std::remove(live_.begin(), live_.end(), this), live_.end());
    Ostra::Event<LevelSpawned>::RemoveListener({this, &BallsSpawner::OnLevelSpawned});
    Ostra::Event<LevelFinished>::RemoveListener({this, &BallsSpawner::OnLevelFinished});
    Ostra::Event<ReviveUsed>::RemoveListener({this, &BallsSpawner::OnReviveUsed});
}

void BallsSpawner::OnLevelSpawned(const LevelSpawned& e) {
    // A spawner that outlives a level starts over from the new level's count.
    Refill(e.CustomLevel->ballsStartCount);
}

// A revive gives the player the level's starting balls again, in the start container.
void BallsSpawner::OnReviveUsed(const ReviveUsed&) {
    if (const auto& spawned = LevelSpawned::Last(); spawned && spawned->CustomLevel) Refill(spawned->CustomLevel->ballsStartCount);
}

void BallsSpawner::Refill(int32_t count) {
    // A routine still running would share ballsCount with the new one and drop balls alongside it.
    StopAllRoutines();
    ballsCount = count;
    spawning_ = true;
    StartRoutine(Spawn());
}

void BallsSpawner::OnLevelFinished(const LevelFinished&) {
    StopAllRoutines();
    // ballsCount may still be above zero; clearing the flag is what makes HasBallsToSpawn false.
    spawning_ = false;
}

std::optional<ContentProblem> BallsSpawner::FindContentProblem() const {
    if (!ballTemplate) return ContentProblem{"ballTemplate", "a spawner needs the ball to drop"};
    if (spawnInterval < 0) return ContentProblem{"spawnInterval", fmt::format("must be 0 or more seconds, found {}", spawnInterval)};
    return std::nullopt;
}

engine::Routine BallsSpawner::Spawn() {
    while (ballsCount > 0) {
        // Counted down before the ball is created: with 3 balls the count is 0 once the third
        // drops, so AnyBallsToSpawn no longer counts this spawner during the last wait.
        --ballsCount;
        GameManager::CreateBall(*ballTemplate, GetTransform().Position());
        co_await engine::WaitForSeconds{spawnInterval};
    }
    spawning_ = false;
}
