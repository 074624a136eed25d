#pragma once
// A slider that fills smoothly to a new value, with an optional label of the completed percentage
// (the format "CompletedPctFormat", e.g. "{0}%") and an optional counter inside it.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/hud/Counter.h"

class ProgressBar : public engine::Component {
    GF_TYPE(ProgressBar, engine::Component)
public:
    static constexpr const char* CompletedKey = "CompletedPctFormat";

    static void DeclareFields(engine::Fields<ProgressBar>& f) {
        f("animationDuration", &ProgressBar::animationDuration)("labelCompleted", &ProgressBar::labelCompleted);
    }

    // Seconds of the fill.
    float animationDuration = 0.5f;
    // Shows the fill as a whole percentage; optional.
    engine::Ref<engine::Text> labelCompleted;

    float CurrentValue() const { return currentValue; }
    float AnimatedValue() const { return animatedValue; }

    // Shows a value at once; a fill under way is completed first (its OnAnimationFinished runs).
    void Initialize(float newValue);
    // Fills to a value; at once (and finished at once) when it is the target already or the bar is hidden.
    void Set(float newValue);

    void Awake() override;

protected:
    // When a fill ends, and when Set finishes at once.
    virtual void OnAnimationFinished() {}

private:
    void UpdateValue(float value);

    engine::Ref<engine::Slider> slider;
    engine::Ref<Counter> counter;
    engine::tween::Sequence animationSequence;
    float animatedValue = 0;
    float currentValue = 0;
};
