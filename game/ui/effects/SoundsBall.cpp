/*
 * Passes each collision through a chain of early returns and asks the feedback manager to play
 * only if none applies. The speed comes from the body cached in Awake, the impulse from the
 * collision itself.
 */
#include "game/ui/effects/SoundsBall.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/gameplay/Ball.h"
#include "game/gameplay/GameManager.h"
#include "game/ui/effects/FeedbackEventManager.h"

#include <glm/geometric.hpp>

void SoundsBall::Awake() { rb = GetComponent<engine::Rigidbody2D>(); }

void SoundsBall::OnCollisionEnter(const engine::Collision& collision) {
    FeedbackEventManager* manager = FeedbackEventManager::Instance();
    if (!manager) return;
    if (const engine::AudioSource* source = manager->AudioSource(); source && source->IsPlaying()) return;
    if (collision.GetGameObject().CompareTag(Ball::kTag)) return;
    const engine::Rigidbody2D* body = rb.Get();
    // The comparison is strict: with the default threshold a ball moving at exactly 0.3 stays
    // silent, however large the impulse.
    if (!body || glm::length(body->Velocity()) <= minSpeed) return;
    const GameManager* game = GameManager::Instance();
    if (collision.impulse > minImpulse && game && game->isPlay) manager->PlayFeedback(FeedbackEventType::Placement1);
}
