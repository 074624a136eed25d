#pragma once
// A gate that lets only every `countBalls`-th ball entering it through and removes the others:
// with 3, the 3rd, 6th, 9th ... pass. Its label shows "1 / " and the divisor.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/render/TextLabel.h"
#include "game/gameplay/PassedBalls.h"
#include "game/levels/LevelContentCheck.h"

class BallsDivide : public engine::Component, public LevelContentCheck {
    GF_TYPE(BallsDivide, engine::Component)
public:
    static void DeclareFields(engine::Fields<BallsDivide>& f) {
        f("countBalls", &BallsDivide::countBalls)("label", &BallsDivide::label);
    }

    // The divisor, at least 1.
    int32_t countBalls = 2;
    engine::Ref<engine::TextLabel> label;
    // Balls that have entered so far.
    int32_t counter = 0;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    std::optional<ContentProblem> FindContentProblem() const override;

private:
    PassedBalls passed_;
};
