#pragma once
// A gate that removes the first `countBalls` balls entering it, then disappears. Taking the last
// ball of a level that can no longer be won loses the level. Its label shows "- " and the balls it
// still removes.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/render/TextLabel.h"
#include "game/gameplay/LabelScaler.h"

class BallsSubstractive : public engine::Component {
    GF_TYPE(BallsSubstractive, engine::Component)
public:
    static void DeclareFields(engine::Fields<BallsSubstractive>& f) {
        f("countBalls", &BallsSubstractive::countBalls)("label", &BallsSubstractive::label)
         ("scaler", &BallsSubstractive::scaler);
    }

    // Balls this gate still removes.
    int32_t countBalls = 1;
    engine::Ref<engine::TextLabel> label;
    engine::Ref<LabelScaler> scaler;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void WriteLabel();
};
