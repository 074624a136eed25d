#pragma once
// Lets the player (or a tester) jump to any level number: the slider's value is the 1-based
// level number. When enabled it shows the saved level without reporting a change, so coming
// back to the screen never rebuilds the level; every move after that stores the chosen level
// and raises LevelTransitionStarted, on which the level manager builds it.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/ui/Graphic.h"  // the control headers below need Graphic, Ref and RectTransform complete
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class LevelSelectSlider : public engine::Component {
    GF_TYPE(LevelSelectSlider, engine::Component)
public:
    static void DeclareFields(engine::Fields<LevelSelectSlider>& f) {
        f("slider", &LevelSelectSlider::slider)("levelIndexLabel", &LevelSelectSlider::levelIndexLabel);
    }

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> levelIndexLabel;

    void Awake() override;
    void OnEnable() override;

private:
    void OnValueChanged(float value);
    void ShowLevelNumber(int32_t number);

    // The slider shows the saved level: from now on a change is the player's choice.
    bool isInitialized = false;
};
