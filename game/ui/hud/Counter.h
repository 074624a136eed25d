#pragma once
// A number in a text label that counts to a new value instead of jumping, with a short pulse of
// the label. The label's designed text is a translation key for the format, e.g. "{0}" or
// "Coins: {0}", looked up once when the counter is created.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

class Counter : public engine::Component {
    GF_TYPE(Counter, engine::Component)
public:
    static void DeclareFields(engine::Fields<Counter>& f) { f("animationDuration", &Counter::animationDuration); }

    // Seconds of the count from the number shown to the target.
    float animationDuration = 0.5f;
    // Each half of the pulse, seconds, and the scale the label grows to.
    static constexpr float scaleDuration = 0.15f;
    static constexpr float scale = 1.1f;

    // The target value.
    int32_t CurrentValue() const { return currentValue_; }
    // The value on the label now.
    int32_t AnimatedValue() const { return animatedValue; }

    // Shows a value at once, ending any count (its end runs).
    void Initialize(int32_t newValue);
    // Counts to a value; at once when it is the target already or the counter is hidden. A
    // count that is cut continues from the number on screen.
    void Set(int32_t newValue);
    // Counts to a value as Set does, starting `delay` seconds from now and taking `seconds`.
    void SetAfter(int32_t newValue, float delay, float seconds);

    void Awake() override;

protected:
    engine::Text* Label() const { return counter.Get(); }

private:
    void UpdateValue(int32_t value);

    engine::Ref<engine::Text> counter;
    std::string formatString = "{0}";
    engine::tween::Sequence animationSequence;
    int32_t animatedValue = 0;
    int32_t currentValue_ = 0;
};
