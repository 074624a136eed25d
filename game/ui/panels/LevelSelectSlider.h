#pragma once
// A developer's control of the developer panel: jump to any level number. It belongs on an object
// that shows only in developer mode (DeveloperModeVisibility), never to a player, since every
// choice rewrites the saved progress. The slider's value is the 1-based level number and its range covers every
// designed level and the saved one. While the finger drags, only the number beside it follows;
// when the finger lets go on another level than the saved one, that level is stored and
// LevelTransitionStarted raised, once, on which the level manager builds it. Showing the screen
// never rebuilds the level, nor does a tap that leaves the value as it was.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/levels/LevelManager.h"

#include <optional>

class LevelSelectSlider : public engine::Component {
    GF_TYPE(LevelSelectSlider, engine::Component)
public:
    static void DeclareFields(engine::Fields<LevelSelectSlider>& f) {
        f("slider", &LevelSelectSlider::slider)("levelIndexLabel", &LevelSelectSlider::levelIndexLabel)
         ("levelManager", &LevelSelectSlider::levelManager);
    }

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> levelIndexLabel;
    // Gives the number of designed levels; without it the slider's designed range stands.
    engine::Ref<LevelManager> levelManager;

    void Awake() override;
    void OnEnable() override;

private:
    void OnValueChanged(float value);
    void OnReleased(float value);
    void ShowLevelNumber(float value);
    // The level number a slider value stands for (1 up to the last level's).
    static int32_t LevelNumber(float value);

    // The value the slider was set to from the saved level: a release there chooses nothing.
    std::optional<float> shownValue_;
};
