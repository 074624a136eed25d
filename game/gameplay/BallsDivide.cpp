#include "game/gameplay/BallsDivide.h"

#include "engine/core/Log.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/Ball.h"

void BallsDivide::Start() {
    if (label) label->SetText("1 / " + std::to_string(countBalls));
}

void BallsDivide::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* ball = Ball::FromCollider(other);
    if (!ball) return;
    ++counter;
    const int32_t remainder = counter % countBalls;
    engine::Log::Info("[BallsDivide] {} of {}", remainder, countBalls);
    if (remainder != 0) GameManager::DestroyBall(*ball);
}

std::optional<ContentProblem> BallsDivide::FindContentProblem() const {
    if (countBalls < 1) return ContentProblem{"countBalls", "the divisor must be at least 1, found " + std::to_string(countBalls)};
    return std::nullopt;
}
