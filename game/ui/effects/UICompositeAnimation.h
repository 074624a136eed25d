#pragma once
// Plays and stops every animation on its object and below it (hidden ones too) together; its own
// playing state is not theirs.
#include "engine/core/References.h"
#include "game/ui/effects/UIAnimation.h"

#include <vector>

class UICompositeAnimation final : public UIAnimation {
    GF_TYPE(UICompositeAnimation, UIAnimation)
public:
    void Play() override;
    void Stop() override;

    void Awake() override;

private:
    std::vector<engine::Ref<UIAnimation>> animations;
};
