#pragma once
// A gate that turns each of the first `countBalls` balls leaving it into two, then disappears.
// Its label shows "+ " and the balls it still adds.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/render/TextLabel.h"
#include "game/gameplay/LabelScaler.h"
#include "game/gameplay/PassedBalls.h"
#include "game/levels/LevelContentCheck.h"

class BallsAdding : public engine::Component, public LevelContentCheck {
    GF_TYPE(BallsAdding, engine::Component)
public:
    static void DeclareFields(engine::Fields<BallsAdding>& f) {
        f("ballTemplate", &BallsAdding::ballTemplate)("countBalls", &BallsAdding::countBalls)
         ("label", &BallsAdding::label)("scaler", &BallsAdding::scaler);
    }

    engine::TemplateRef ballTemplate;
    // Balls this gate still adds, one per ball that passes.
    int32_t countBalls = 1;
    engine::Ref<engine::TextLabel> label;
    engine::Ref<LabelScaler> scaler;

    void Start() override;
    void OnTriggerExit(engine::Collider& other) override;
    std::optional<ContentProblem> FindContentProblem() const override;

private:
    void WriteLabel();

    PassedBalls passed_;
};
