/*
 * Set stores the target and lets a tween push values through UpdateValue, which writes the slider
 * and the percentage label; Initialize writes the target in one step. The inner counter receives
 * the whole part of the target and animates by itself. Subclasses learn of the end through
 * OnAnimationFinished, called by the sequence's last step or directly by Set.
 */
#include "game/ui/hud/ProgressBar.h"

#include "engine/core/GameObject.h"
#include "game/localization/LocalizationManager.h"
#include "game/util/TextFormat.h"

#include <algorithm>
#include <cmath>

void ProgressBar::Awake() {
    slider = GetGameObject().GetComponentInChildren<engine::Slider>();
    counter = GetGameObject().GetComponentInChildren<Counter>();
}

void ProgressBar::Initialize(float newValue) {
    currentValue = newValue;
    animationSequence.Complete();
    UpdateValue(currentValue);
    // The fraction is dropped: 42.9 gives 42, and 0.75 gives 0.
    if (Counter* inside = counter.Get()) inside->Initialize(static_cast<int32_t>(std::trunc(newValue)));
}

void ProgressBar::Set(float newValue) {
    if (newValue == currentValue || !GetGameObject().ActiveInHierarchy()) {
        Initialize(newValue);
        OnAnimationFinished();
        return;
    }
    currentValue = newValue;
    // Killed rather than completed, so the new fill starts from the value on screen.
    animationSequence.Kill();
    animationSequence = engine::tween::NewSequence();
    animationSequence
        .Append(engine::tween::To([this] { return animatedValue; }, [this](float value) { UpdateValue(value); },
                                  currentValue, animationDuration))
        .AppendCallback([this] { OnAnimationFinished(); })
        .SetTarget(LifeToken());
    if (Counter* inside = counter.Get()) inside->Set(static_cast<int32_t>(std::trunc(newValue)));
}

void ProgressBar::UpdateValue(float value) {
    animatedValue = value;
    engine::Slider* bar = slider.Get();
    if (bar) bar->SetValue(value);
    engine::Text* label = labelCompleted.Get();
    if (!label || !bar || bar->maxValue == 0.0f) return;
    // Measured against the slider's own maximum: 0.375 of 1 shows 37, and 50 of 200 shows 25.
    const float percent = std::trunc(value * 100.0f / bar->maxValue);
    // A value past any sane range (a level designed to need no progress) shows as full, not as garbage.
    const int32_t shown = std::isfinite(percent) ? static_cast<int32_t>(std::clamp(percent, -1e6f, 1e6f)) : 100;
    label->SetText(TextFormat::Format(LocalizationManager::Localize(CompletedKey), shown));
}
