#pragma once
// A hint for a player who has not yet done something the level asks for: a hand at the lid
// ("tap here") or sweeping across a rope ("swipe to cut"). It is level data: a course that
// introduces the lid or the rope places one (levels/parts/hint-*.json). It shows while the level
// is played until the player has done the action once; that is stored with the progress
// (FirstTimeHintsSavable), so the hint never shows again, in this level or any other, after a
// restart too.
//
// The component sits on a canvas in the level; `hint` is the element it shows, placed each frame
// at the screen point of its target in the level (the lid, or the first rope piece not yet cut)
// plus `offset`, and moved back and forth along `motion` once every `period` seconds (a short bob
// for a tap, a long sweep for a swipe). Its text `box` (under the hint) stays whole inside the
// screen's safe area on any phone: it is narrowed to fit a narrow screen, moved in from an edge the
// target is near, and held still across while the hand sweeps, so that it can be read.
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/References.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>

#include <string>

class BottomLid;
class RopePart;

enum class HintAction { OpenLid, CutRope };
GF_ENUM_NAMES(HintAction, OpenLid, CutRope)

class FirstTimeHint : public engine::Component {
    GF_TYPE(FirstTimeHint, engine::Component)
public:
    static void DeclareFields(engine::Fields<FirstTimeHint>& f) {
        f("hintId", &FirstTimeHint::hintId)("action", &FirstTimeHint::action)("hint", &FirstTimeHint::hint)
         ("offset", &FirstTimeHint::offset)("motion", &FirstTimeHint::motion)("period", &FirstTimeHint::period)
         ("box", &FirstTimeHint::box);
    }

    // The stored name of the hint: hints with the same id are done together.
    std::string hintId;
    HintAction action = HintAction::OpenLid;
    engine::Ref<engine::RectTransform> hint;
    // From the target's screen point to the hint's, in canvas units.
    glm::vec2 offset{0.0f};
    // The hint's travel each way, in canvas units, and the time of one back-and-forth.
    glm::vec2 motion{0.0f};
    float period = 1.0f;
    // Optional: the text box, a fixed-size child of the hint anchored at its bottom centre.
    engine::Ref<engine::RectTransform> box;
    // Canvas units the box keeps from the edges of the safe area.
    static constexpr float kBoxMargin = 24.0f;

    // Whether the hint is on screen now.
    bool IsShowing() const;

    void Start() override;
    void Update() override;

private:
    bool Done() const;
    // The level point the hint points at; false when there is none left.
    bool Target(glm::vec3& world) const;
    void Place(const glm::vec3& world);
    // `still`: the hint's pivot on screen without its motion; `scale`: pixels a canvas unit.
    void KeepBoxInside(glm::vec2 still, float scale);
    void SetShowing(bool showing);

    std::vector<engine::Ref<BottomLid>> lids_;
    std::vector<engine::Ref<RopePart>> ropes_;
    float phase_ = 0;
    glm::vec2 boxHome_{0.0f};  // the box as designed
    float boxWidth_ = 0.0f;
};
