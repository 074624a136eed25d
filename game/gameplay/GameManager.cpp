#include "game/gameplay/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/gameplay/BallsSpawner.h"

#include <algorithm>

namespace {

auto FindBall(engine::GameObject& ball) {
    return std::find_if(GameManager::balls.begin(), GameManager::balls.end(),
                        [&](const engine::Ref<engine::GameObject>& held) { return held.Get() == &ball; });
}

}  // namespace

engine::GameObject& GameManager::CreateBall(const engine::Template& ballTemplate, const glm::vec3& position,
                                            glm::vec2 velocity) {
    GameManager* manager = Instance();
    engine::Transform* parent = manager ? manager->ballsTransform.Get() : nullptr;
    engine::GameObject* ball = engine::Instantiate(ballTemplate, position, glm::quat(1, 0, 0, 0), parent);
    if (auto* body = ball->GetComponent<engine::Rigidbody2D>()) body->SetVelocity(velocity);
    AddBall(*ball);
    return *ball;
}

void GameManager::AddBall(engine::GameObject& ball) {
    if (FindBall(ball) != balls.end()) return;
    balls.emplace_back(&ball);
    engine::Log::Debug("[GameManager] Balls in play: {}", balls.size());
}

void GameManager::RemoveBall(engine::GameObject& ball) {
    const auto found = FindBall(ball);
    if (found == balls.end()) return;
    balls.erase(found);
    engine::Log::Debug("[GameManager] Balls in play: {}", balls.size());
}

void GameManager::DestroyBall(engine::GameObject& ball) {
    RemoveBall(ball);
    ball.SetActive(false);
    engine::Destroy(&ball);
}

bool GameManager::NoBallLeft() { return balls.empty() && !BallsSpawner::AnyBallsToSpawn(); }

void GameManager::Awake() {
    balls.clear();
    Ostra::Event<LevelStarted>::AddListener({this, &GameManager::OnLevelStarted});
    Ostra::Event<LevelFinished>::AddListener({this, &GameManager::OnLevelFinished});
}

void GameManager::OnDestroy() {
    Ostra::Event<LevelStarted>::RemoveListener({this, &GameManager::OnLevelStarted});
    Ostra::Event<LevelFinished>::RemoveListener({this, &GameManager::OnLevelFinished});
}

void GameManager::OnLevelStarted(const LevelStarted&) { isPlay = true; }

void GameManager::OnLevelFinished(const LevelFinished&) {
    isPlay = false;
    balls.clear();
}
