#include "game/ui/panels/LevelSelectSlider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/events/LevelEvents.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"

#include <cmath>
#include <string>

void LevelSelectSlider::Awake() {
    if (!slider) {
        engine::Log::Warning("[LevelSelectSlider] {}: slider names no Slider; no level can be chosen.",
                             GetGameObject().Path());
        return;
    }
    slider->onValueChanged.AddListener([life = LifeToken(), this](float value) {
        if (!life.expired()) OnValueChanged(value);
    });
}

void LevelSelectSlider::OnEnable() {
    if (!slider) return;
    // Showing the stored level is not a choice: no notification, no rebuilt level.
    slider->SetValueWithoutNotify(static_cast<float>(GameState::Default().Get<LevelIndexSavable>()->Value() + 1));
    ShowLevelNumber(static_cast<int32_t>(std::trunc(slider->Value())));
    isInitialized = true;
}

void LevelSelectSlider::OnValueChanged(float value) {
    const auto number = static_cast<int32_t>(std::trunc(value));
    ShowLevelNumber(number);
    // A change made before the slider first showed the stored level only updates the label.
    if (!isInitialized) return;
    GameState::Default().Get<LevelIndexSavable>()->SetValue(number - 1);
    LevelTransitionStarted{}.Invoke();
}

void LevelSelectSlider::ShowLevelNumber(int32_t number) {
    if (levelIndexLabel) levelIndexLabel->SetText(std::to_string(number));
}
