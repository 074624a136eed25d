/*
 * Keeps one static list of the balls in play and switches the play flag as level events arrive.
 * CreateBall places, dresses and launches a ball before listing it. RemoveBall only takes a ball
 * off the list and leaves the object alive, as the cup does with landed balls, while DestroyBall
 * also ends the object.
 */
#include "game/gameplay/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/meta/BallSkin.h"

#include <algorithm>

namespace {

// Matches by object address, so an entry whose Get() returns null never matches.
auto FindBall(engine::GameObject& ball) {
    return std::find_if(GameManager::balls.begin(), GameManager::balls.end(),
                        [&](const engine::Ref<engine::GameObject>& held) { return held.Get() == &ball; });
}

}  // namespace

engine::GameObject& GameManager::CreateBall(const engine::Template& ballTemplate, const glm::vec3& position,
                                            glm::vec2 velocity) {
    GameManager* manager = Instance();
    // Without a manager or a ballsTransform the parent is null, and the ball is still created and
    // listed.
    engine::Transform* parent = manager ? manager->ballsTransform.Get() : nullptr;
    engine::GameObject* ball = engine::Instantiate(ballTemplate, position, glm::quat(1, 0, 0, 0), parent);
    BallSkin::Dress(*ball);
    if (auto* body = ball->GetComponent<engine::Rigidbody2D>()) body->SetVelocity(velocity);
    AddBall(*ball);
    return *ball;
}

void GameManager::AddBall(engine::GameObject& ball) {
    // A repeated add is ignored, so a single RemoveBall is enough to take the ball out.
    if (FindBall(ball) != balls.end()) return;
    balls.emplace_back(&ball);
    engine::Log::Debug("[GameManager] Balls in play: {}", balls.size());
}

void GameManager::RemoveBall(engine::GameObject& ball) {
    const auto found = FindBall(ball);
    // A ball that is not listed is ignored, so DestroyBall also works on one the cup has already
    // removed or one left over after the list was cleared.
    if (found == balls.end()) return;
    balls.erase(found);
    engine::Log::Debug("[GameManager] Balls in play: {}", balls.size());
}

void GameManager::DestroyBall(engine::GameObject& ball) {
    // The list drops the ball before the object goes, so a caller that checks for remaining balls
    // right afterwards, as BallsSubstractive does, no longer finds it there.
    RemoveBall(ball);
    ball.SetActive(false);
    engine::Destroy(&ball);
}

void GameManager::Awake() {
    // The list is static and outlives a manager, so entries from an earlier one are dropped here.
    balls.clear();
    Ostra::Event<LevelStarted>::AddListener({this, &GameManager::OnLevelStarted});
    Ostra::Event<LevelFinished>::AddListener({this, &GameManager::OnLevelFinished});
    Ostra::Event<LevelTransitionStarted>::AddListener({this, &GameManager::OnLevelTransitionStarted});
    Ostra::Event<ReviveUsed>::AddListener({this, &GameManager::OnReviveUsed});
}

void GameManager::OnDestroy() {
    Ostra::Event<LevelStarted>::RemoveListener({this, &GameManager::OnLevelStarted});
    Ostra::Event<LevelFinished>::RemoveListener({this, &GameManager::OnLevelFinished});
    Ostra::Event<LevelTransitionStarted>::RemoveListener({this, &GameManager::OnLevelTransitionStarted});
    Ostra::Event<ReviveUsed>::RemoveListener({this, &GameManager::OnReviveUsed});
}

void GameManager::OnLevelStarted(const LevelStarted&) { isPlay = true; }

void GameManager::OnLevelFinished(const LevelFinished&) {
    isPlay = false;
    // Empties the list only; the ball objects are not destroyed here.
    balls.clear();
}

void GameManager::OnLevelTransitionStarted(const LevelTransitionStarted&) {
    // A level replaced without a LevelFinished (the level-select slider) takes its balls with it.
    isPlay = false;
    balls.clear();
}

// A revived level is played on: the spawner drops a new batch of balls into the start container.
void GameManager::OnReviveUsed(const ReviveUsed&) { isPlay = true; }
