#include "game/gameplay/BallsSubstractive.h"

#include "engine/core/Scene.h"
#include "game/events/GameplayEvents.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/Ball.h"
#include "game/gameplay/RemainingBalls.h"

void BallsSubstractive::Start() { WriteLabel(); }

void BallsSubstractive::WriteLabel() {
    if (label) label->SetText("- " + std::to_string(countBalls));
}

void BallsSubstractive::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* ball = Ball::FromCollider(other);
    if (!ball) return;
    if (countBalls > 0) {
        --countBalls;
        WriteLabel();
        GameManager::DestroyBall(*ball);
        if (scaler) scaler->Animate();
        // Balls still to drop can win the level yet, so only the very last ball loses it.
        if (RemainingBalls::None()) LevelFailed{}.Invoke();
    }
    if (countBalls == 0) engine::Destroy(&GetGameObject());
}
