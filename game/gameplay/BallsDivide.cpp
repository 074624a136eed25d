#include "game/gameplay/BallsDivide.h"

#include "engine/core/Log.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/Ball.h"

void BallsDivide::Awake() {
    // A level with such a gate is rejected when it loads; a gate that reaches play another way
    // (placed straight in a scene, set from code) lets every ball through rather than divide by 0.
    if (const auto problem = FindContentProblem()) {
        engine::Log::Error("[BallsDivide] {}: {} {}; every ball passes", GetGameObject().Path(), problem->field,
                           problem->problem);
        countBalls = 1;
    }
}

void BallsDivide::Start() {
    if (label) label->SetText("1 / " + std::to_string(countBalls));
}

void BallsDivide::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* ball = Ball::FromCollider(other);
    if (!ball || !passed_.FirstPass(*ball)) return;
    ++counter;
    const int32_t remainder = counter % countBalls;
    engine::Log::Debug("[BallsDivide] {} of {}", remainder, countBalls);
    if (remainder != 0) GameManager::DestroyBall(*ball);
}

std::optional<ContentProblem> BallsDivide::FindContentProblem() const {
    if (countBalls < 1) return ContentProblem{"countBalls", "must be at least 1 (the divisor), found " + std::to_string(countBalls)};
    return std::nullopt;
}
