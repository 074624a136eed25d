/*
 * Turns a slider into a level chooser whose stored index is one less than the number it shows.
 * OnEnable sets the range, handle and label from the saved level and remembers the handle's value.
 * OnReleased compares against that value to tell a choice from a plain tap, while OnValueChanged
 * touches the label alone.
 */
#include "game/ui/panels/LevelSelectSlider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/events/LevelEvents.h"
#include "game/levels/LevelIndex.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"

#include <algorithm>
#include <cmath>
#include <string>

void LevelSelectSlider::Awake() {
    if (!slider) {
        engine::Log::Warning("[LevelSelectSlider] {}: slider names no Slider; no level can be chosen.",
                             GetGameObject().Path());
        return;
    }
    // The slider may outlive this component, so each callback checks the life token before it
    // touches `this`.
    slider->onValueChanged.AddListener([life = LifeToken(), this](float value) {
        if (!life.expired()) OnValueChanged(value);
    });
    slider->onReleased.AddListener([life = LifeToken(), this](float value) {
        if (!life.expired()) OnReleased(value);
    });
}

void LevelSelectSlider::OnEnable() {
    if (!slider) return;
    const int64_t saved = LevelIndex::Shown(std::max(GameState::Default().Get<LevelIndexSavable>()->Value(), 0));
    slider->minValue = 1.0f;
    if (levelManager) slider->maxValue = static_cast<float>(std::max<int64_t>(levelManager->LevelCount(), 1));
    // A saved level beyond the designed count widens the range, or the slider could not stand on
    // it.
    slider->maxValue = std::max(slider->maxValue, static_cast<float>(saved));
    // Showing the stored level is not a choice: no notification, no rebuilt level.
    slider->SetValueWithoutNotify(static_cast<float>(saved));
    shownValue_ = slider->Value();
    ShowLevelNumber(slider->Value());
}

void LevelSelectSlider::OnValueChanged(float value) { ShowLevelNumber(value); }

void LevelSelectSlider::OnReleased(float value) {
    // Before the slider has shown the stored level, or left where it was: nothing is chosen.
    if (!shownValue_ || value == *shownValue_) return;
    // Stored before the event is raised, so its listeners read the new level. A release at 7.9
    // counts as level 7 and stores 6.
    GameState::Default().Get<LevelIndexSavable>()->SetValue(LevelNumber(value) - 1);
    shownValue_ = value;
    LevelTransitionStarted{}.Invoke();
}

void LevelSelectSlider::ShowLevelNumber(float value) {
    if (levelIndexLabel) levelIndexLabel->SetText(std::to_string(LevelNumber(value)));
}

int32_t LevelSelectSlider::LevelNumber(float value) {
    const double number = std::trunc(static_cast<double>(value));
    // The fraction goes first, then the range applies: 0.4 becomes 0 and is raised to 1.
    return static_cast<int32_t>(std::clamp<double>(number, 1.0, static_cast<double>(LevelIndex::Shown(LevelIndex::kLast))));
}
