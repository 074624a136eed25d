#pragma once
// One kind of reward the reward screen can offer. The screen shows the first eligible one of its
// list, initialises it (what is on offer), and on a claim lets it grant the reward and call back
// once its claim animation has ended.
#include "game/ui/panels/Panel.h"

#include <functional>

class RewardSubpanel : public Panel {
    GF_TYPE(RewardSubpanel, Panel)
public:
    // It has something to give now.
    virtual bool IsEligible() const = 0;
    // Chooses and shows what is on offer.
    virtual void Initialize() = 0;
    // Grants the reward at once; `onComplete` is called once, when the claim animation has ended.
    virtual void Claim(std::function<void()> onComplete) = 0;
};
