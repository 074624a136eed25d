#pragma once
// The counter label on its rope above the cup: shows landed balls of balls needed, moves its lock
// icon at 10 and at 100, and drops away when the level is won.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextLabel.h"
#include "game/events/GameplayEvents.h"
#include "game/events/LevelEvents.h"

#include <vector>

class FinishRope : public engine::Component {
    GF_TYPE(FinishRope, engine::Component)
public:
    static void DeclareFields(engine::Fields<FinishRope>& f) {
        f("rigidbodies", &FinishRope::rigidbodies)("hingeJoints", &FinishRope::hingeJoints)("label", &FinishRope::label)
         ("lockIcon", &FinishRope::lockIcon);
    }

    std::vector<engine::Ref<engine::Rigidbody2D>> rigidbodies;
    std::vector<engine::Ref<engine::HingeJoint2D>> hingeJoints;
    engine::Ref<engine::TextLabel> label;
    engine::Ref<engine::Transform> lockIcon;
    int32_t ballsAmount = 0;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelSpawned(const LevelSpawned& e);
    void OnScoreAdded(const ScoreAdded& e);
    void OnLevelWin(const LevelWin& e);
    void WriteLabel(int32_t landed);
};
