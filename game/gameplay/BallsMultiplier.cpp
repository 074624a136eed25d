/*
 * Swaps each ball leaving the gate for `count` new ones with its position and velocity, and
 * animates the label if a scaler is set.
 */
#include "game/gameplay/BallsMultiplier.h"

#include "game/gameplay/GameManager.h"
#include "game/gameplay/Ball.h"

void BallsMultiplier::Start() {
    if (label) label->SetText("X " + std::to_string(count));
}

void BallsMultiplier::OnTriggerExit(engine::Collider& other) {
    engine::GameObject* ball = Ball::FromCollider(other);
    if (!ball || !passed_.FirstPass(*ball)) return;
    GameManager::RemoveBall(*ball);
    const glm::vec3 position = ball->GetTransform().Position();
    const glm::vec2 velocity = Ball::VelocityOf(*ball);
    // Kept inactive rather than destroyed; the level's end destroys it with every other ball.
    ball->SetActive(false);
    // Without Remember the copies could be multiplied again on leaving: with a count of 2, one
    // ball would become 2, then 4, then 8.
    for (int i = 0; i < count; ++i) passed_.Remember(GameManager::CreateBall(*ballTemplate, position, velocity));
    if (scaler) scaler->Animate();
}

std::optional<ContentProblem> BallsMultiplier::FindContentProblem() const {
    if (!ballTemplate) return ContentProblem{"ballTemplate", "a multiplying gate needs the ball to create"};
    return std::nullopt;
}
