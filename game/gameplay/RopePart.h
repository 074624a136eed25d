#pragma once
// A cuttable rope piece: the player cuts the rope here by moving a finger onto it while playing.
// What a player sees of the piece is what a finger cuts: a level whose drawn rope reaches beyond
// every touchable box of the piece (its solid collider or a pickable trigger on it or a child) is
// rejected at load.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/physics/HingeJoint2D.h"
#include "game/levels/LevelContentCheck.h"

class RopePart : public engine::Component, public LevelContentCheck {
    GF_TYPE(RopePart, engine::Component)
public:
    // The piece's own hinge, found before its first frame.
    engine::Ref<engine::HingeJoint2D> joint;

    void Start() override;
    void OnPointerEnter(const engine::PointerEventData& data) override;
    bool IsCut() const { return !joint; }
    std::optional<ContentProblem> FindContentProblem() const override;
};
