#pragma once
// A cuttable rope piece: the player cuts the rope here by moving a finger onto it while playing.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"  // HingeJoint2D.h needs it complete

class RopePart : public engine::Component {
    GF_TYPE(RopePart, engine::Component)
public:
    // The piece's own hinge, found before its first frame.
    engine::Ref<engine::HingeJoint2D> joint;

    void Start() override;
    void OnPointerEnter(const engine::PointerEventData& data) override;
    bool IsCut() const { return !joint; }
};
