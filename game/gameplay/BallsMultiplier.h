#pragma once
// A gate that replaces every ball leaving it by `count` balls moving the same way. It has no limit
// and stays. Its label shows "X " and the count.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/render/TextLabel.h"
#include "game/gameplay/LabelScaler.h"
#include "game/gameplay/PassedBalls.h"
#include "game/levels/LevelContentCheck.h"

class BallsMultiplier : public engine::Component, public LevelContentCheck {
    GF_TYPE(BallsMultiplier, engine::Component)
public:
    static void DeclareFields(engine::Fields<BallsMultiplier>& f) {
        f("ballTemplate", &BallsMultiplier::ballTemplate)("count", &BallsMultiplier::count)
         ("scaler", &BallsMultiplier::scaler)("label", &BallsMultiplier::label);
    }

    engine::TemplateRef ballTemplate;
    // Balls that replace each ball that passes.
    int32_t count = 2;
    engine::Ref<LabelScaler> scaler;
    engine::Ref<engine::TextLabel> label;

    void Start() override;
    void OnTriggerExit(engine::Collider& other) override;
    std::optional<ContentProblem> FindContentProblem() const override;

private:
    PassedBalls passed_;
};
