/*
 * Replaces each ball that leaves the gate by two new ones with its position and velocity until the
 * count is used up, then destroys the gate; with countBalls at 3, three balls become six.
 */
#include "game/gameplay/BallsAdding.h"

#include "engine/core/Scene.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/Ball.h"

void BallsAdding::Start() { WriteLabel(); }

void BallsAdding::WriteLabel() {
    if (label) label->SetText("+ " + std::to_string(countBalls));
}

void BallsAdding::OnTriggerExit(engine::Collider& other) {
    engine::GameObject* ball = Ball::FromCollider(other);
    if (!ball || !passed_.FirstPass(*ball)) return;
    if (countBalls > 0) {
        --countBalls;
        WriteLabel();
        const glm::vec3 position = ball->GetTransform().Position();
        const glm::vec2 velocity = Ball::VelocityOf(*ball);
        GameManager::DestroyBall(*ball);
        // The new balls appear where the old one left, so they are remembered as passed; otherwise
        // each could use up the gate's count on leaving.
        for (int i = 0; i < 2; ++i) passed_.Remember(GameManager::CreateBall(*ballTemplate, position, velocity));
        if (scaler) scaler->Animate();
    }
    // Set up with a negative count, the gate never acts and never goes away.
    if (countBalls == 0) engine::Destroy(&GetGameObject());
}

std::optional<ContentProblem> BallsAdding::FindContentProblem() const {
    if (!ballTemplate) return ContentProblem{"ballTemplate", "an adding gate needs the ball to create"};
    return std::nullopt;
}
