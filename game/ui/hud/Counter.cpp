/*
 * Keeps the target apart from the number on the label: currentValue_ changes as soon as a value is
 * set, while animatedValue follows through UpdateValue, which also writes the label. Set and
 * SetAfter build a sequence that calls UpdateValue on the way to the target; Initialize skips the
 * count.
 */
#include "game/ui/hud/Counter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/NumberFormat.h"
#include "engine/tween/TransformTweens.h"
#include "game/localization/LocalizationManager.h"
#include "game/util/TextFormat.h"

using engine::tween::Ease;

void Counter::Awake() {
    // The designed text must be read before UpdateValue first overwrites it, so a derived Awake
    // calls this one before it sets a value.
    counter = GetGameObject().GetComponentInChildren<engine::Text>(true);
    if (engine::Text* label = counter.Get())
        formatString = LocalizationManager::Localize(label->text);
    else
        engine::Log::Warning("[Counter] {} has no Text on it or below it: the number is not shown", GetGameObject().Path());
}

void Counter::Initialize(int32_t newValue) {
    currentValue_ = newValue;
    // Completing the old count writes its own target, so the new value has to be written after it.
    animationSequence.Complete();
    UpdateValue(currentValue_);
}

void Counter::Set(int32_t newValue) { SetAfter(newValue, 0.0f, animationDuration); }

void Counter::SetAfter(int32_t newValue, float delay, float seconds) {
    engine::Text* label = counter.Get();
    // Setting the same target during a count ends it: at 40 on the way to 100, another 100 shows
    // 100 immediately.
    if (newValue == currentValue_ || !GetGameObject().ActiveInHierarchy() || !label) {
        Initialize(newValue);
        return;
    }
    currentValue_ = newValue;
    // Cut where it stands: the label keeps the number and the scale it has reached.
    animationSequence.Kill();
    engine::Transform& transform = label->GetTransform();
    animationSequence = engine::tween::NewSequence();
    // With no delay and the default 0.5 s, the label grows from 0 to 0.15 s, the count ends at 0.5
    // s and the label shrinks until 0.65 s.
    animationSequence.AppendInterval(delay)
        .Append(engine::tween::To([this] { return animatedValue; }, [this](int32_t value) { UpdateValue(value); },
                                  currentValue_, seconds))
        .Insert(delay, engine::tween::ScaleTo(transform, scale, scaleDuration).SetEase(Ease::OutCubic))
        .Append(engine::tween::ScaleTo(transform, 1.0f, scaleDuration).SetEase(Ease::OutCubic))
        .SetTarget(LifeToken());
}

void Counter::UpdateValue(int32_t value) {
    animatedValue = value;
    // Grouped as the player's culture writes numbers: "1,234,567", "1.234.567".
    if (engine::Text* label = counter.Get())
        label->SetText(TextFormat::Format(formatString, engine::NumberFormat::Fixed(static_cast<double>(value), 0)));
}
