#pragma once
// Red and blue pulled apart towards the screen's edges; an `offset` of 1 moves them 0.5 % of the screen.
#include "engine/core/Reflection.h"
#include "game/rendering/PostprocessSettings.h"

class ChromaticAberrationSettings : public PostprocessSettings {
public:
    static void DeclareFields(engine::Fields<ChromaticAberrationSettings>& f) {
        f("enabled", &ChromaticAberrationSettings::enabled)("offset", &ChromaticAberrationSettings::offset);
    }

    ChromaticAberrationSettings() : PostprocessSettings("USE_ABERRATION") {}

    float offset = 1.0f;

    void SetPropertiesToMaterial(engine::Material& material) const override;
    void ClampToRange(const SettingsRange& range) override;
};
