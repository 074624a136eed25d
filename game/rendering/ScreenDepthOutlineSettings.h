#pragma once
// A line of `color` along the picture's edges: where the brightness changes by more than
// `threshold` across `offset` (a fraction of the screen's height).
#include "engine/core/Reflection.h"
#include "game/rendering/PostprocessSettings.h"

#include <glm/vec4.hpp>

class ScreenDepthOutlineSettings : public PostprocessSettings {
public:
    static void DeclareFields(engine::Fields<ScreenDepthOutlineSettings>& f) {
        f("enabled", &ScreenDepthOutlineSettings::enabled)("color", &ScreenDepthOutlineSettings::color)
         ("offset", &ScreenDepthOutlineSettings::offset)("threshold", &ScreenDepthOutlineSettings::threshold);
    }

    ScreenDepthOutlineSettings() : PostprocessSettings("USE_SCREEN_OUTLINE") {}

    glm::vec4 color{0.0f, 0.0f, 0.0f, 1.0f};
    float offset = 0.01f;
    float threshold = 0.0001f;

    void SetPropertiesToMaterial(engine::Material& material) const override;
    void ClampToRange(const SettingsRange& range) override;
};
