#pragma once
// The saved progress toward the next reward (0 to 100), shaking while it is full. Every change of
// any saved value re-checks it, so the shake also stops once the reward has reset the progress.
#include "engine/core/References.h"
#include "game/events/ServiceEvents.h"
#include "game/ui/effects/UIAnimation.h"
#include "game/ui/hud/ProgressBar.h"

class RewardProgressBar final : public ProgressBar {
    GF_TYPE(RewardProgressBar, ProgressBar)
public:
    static void DeclareFields(engine::Fields<RewardProgressBar>& f) {
        f("shakeAnimation", &RewardProgressBar::shakeAnimation);
    }

    // Played while the progress is full.
    engine::Ref<UIAnimation> shakeAnimation;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    void OnAnimationFinished() override;

private:
    void OnSavableChanged(const SavableChanged& e);
};
