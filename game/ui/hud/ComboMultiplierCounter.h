#pragma once
// The combo multiplier: shown, counting, while a combo runs (above 1), hidden otherwise. It keeps
// listening while hidden.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "game/events/LevelEvents.h"
#include "game/ui/hud/Counter.h"

class ComboMultiplierCounter final : public engine::Component {
    GF_TYPE(ComboMultiplierCounter, engine::Component)
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnComboMultiplierChanged(const ComboMultiplierChanged& e);
    void OnLevelStarted(const LevelStarted& e);

    // The first active counter on this object or below it.
    engine::Ref<Counter> counter;
};
