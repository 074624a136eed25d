#pragma once
// The glow around bright parts: what is brighter than `threshold` is spread through a chain of
// smaller pictures (its length and sizes by `quality`) and added back `intensity` times.
#include "engine/core/Enum.h"
#include "engine/core/Reflection.h"
#include "game/rendering/PostprocessSettings.h"

class BloomSettings : public PostprocessSettings {
public:
    enum class BloomQuality { Low = 0, Medium = 1, High = 2 };
    friend GF_ENUM_NAMES(BloomQuality, Low, Medium, High)

    static void DeclareFields(engine::Fields<BloomSettings>& f) {
        f("enabled", &BloomSettings::enabled)("quality", &BloomSettings::quality)("intensity", &BloomSettings::intensity)
         ("offset", &BloomSettings::offset)("threshold", &BloomSettings::threshold);
    }

    BloomSettings() : PostprocessSettings("USE_BLOOM") {}

    BloomQuality quality = BloomQuality::Medium;
    float intensity = 1.0f;
    float offset = 1.0f;
    float threshold = 0.775f;

    void SetPropertiesToMaterial(engine::Material& material) const override;
    void ClampToRange(const SettingsRange& range) override;
};
