/*
 * Keeps the counter text in step with level events and lets the rope fall on a win. The number
 * needed is taken from the level when it spawns and reused for each later score.
 */
#include "game/gameplay/FinishRope.h"

#include "engine/core/Scene.h"
#include "game/levels/CustomLevel.h"

void FinishRope::Awake() {
    Ostra::Event<LevelSpawned>::AddListener({this, &FinishRope::OnLevelSpawned});
    Ostra::Event<ScoreAdded>::AddListener({this, &FinishRope::OnScoreAdded});
    Ostra::Event<LevelWin>::AddListener({this, &FinishRope::OnLevelWin});
}

void FinishRope::OnDestroy() {
    Ostra::Event<LevelSpawned>::RemoveListener({this, &FinishRope::OnLevelSpawned});
    Ostra::Event<ScoreAdded>::RemoveListener({this, &FinishRope::OnScoreAdded});
    Ostra::Event<LevelWin>::RemoveListener({this, &FinishRope::OnLevelWin});
}

void FinishRope::WriteLabel(int32_t landed) {
    if (label) label->SetText(std::to_string(landed) + " / " + std::to_string(ballsAmount));
}

void FinishRope::OnLevelSpawned(const LevelSpawned& e) {
    // Stored before the label is written, since WriteLabel reads it: a level needing 20 balls
    // starts at "0 / 20".
    ballsAmount = e.CustomLevel->amountBallsToWin;
    WriteLabel(0);
}

void FinishRope::OnScoreAdded(const ScoreAdded& e) {
    WriteLabel(e.TotalScore);
    // The counter gains a digit at 10 and at 100; the lock icon makes room for it.
    if ((e.TotalScore == 10 || e.TotalScore == 100) && lockIcon) {
        glm::vec3 at = lockIcon->Position();
        // The shifts add up: after both, the icon has moved 0.44 units to the left.
        at.x -= 0.22f;
        lockIcon->SetPosition(at);
    }
}

void FinishRope::OnLevelWin(const LevelWin&) {
    // The bodies are handed to the physics simulation, and then the joints that hold them are
    // removed.
    for (const auto& body : rigidbodies)
        if (body) body->SetKinematic(false);
    for (const auto& joint : hingeJoints)
        if (joint) engine::Destroy(joint.Get());
}
