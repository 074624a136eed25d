#pragma once
// The cup's trampoline. Its moving parts blend from their straight pose (weight 0) to the bent
// pose of their reference objects (weight 1); each landed ball bends it further, and a bounce
// flexes it fully and lets it spring back straight. When the level finishes and its balls are
// gone, it springs back straight too, also after a win froze it.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "game/events/LevelEvents.h"
#include "game/levels/LevelContentCheck.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

class Finish : public engine::Component, public LevelContentCheck {
    GF_TYPE(Finish, engine::Component)
public:
    static void DeclareFields(engine::Fields<Finish>& f) {
        f("bounceDirection", &Finish::bounceDirection)("trampolineStraight", &Finish::trampolineStraight)
         ("trampolineBent", &Finish::trampolineBent);
    }

    static constexpr const char* kBouncerTag = "Player";

    // 0 = straight, 1 = bent.
    float weight = 0;
    // Kept for designers; the trampoline does not use it.
    engine::Ref<engine::Transform> bounceDirection;
    // The moving parts, placed in the straight pose, and one reference placement of the bent pose each.
    std::vector<engine::Ref<engine::Transform>> trampolineStraight;
    std::vector<engine::Ref<engine::Transform>> trampolineBent;
    bool isBouncing = false;

    void AddBounce(float bounce) { weight += bounce; }

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    // Every moving part needs its one bent pose.
    std::optional<ContentProblem> FindContentProblem() const override;

private:
    engine::Routine Bounce();
    engine::Routine Relax();
    void OnLevelFinished(const LevelFinished& e);

    std::vector<glm::vec3> posStraight, posBent;
    std::vector<glm::vec3> scaleStraight, scaleBent;
    std::vector<glm::quat> rotStraight, rotBent;
};
