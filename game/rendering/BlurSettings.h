#pragma once
// The blur of the whole picture: `iterations` rounds at 1/`downsample` of the screen size, each
// spreading by `offset` texels. It has no keyword: the pass decides whether it runs.
#include "engine/core/Reflection.h"
#include "game/rendering/PostprocessSettings.h"

#include <cstdint>

class BlurSettings : public PostprocessSettings {
public:
    static void DeclareFields(engine::Fields<BlurSettings>& f) {
        f("enabled", &BlurSettings::enabled)("iterations", &BlurSettings::iterations)("offset", &BlurSettings::offset)
         ("downsample", &BlurSettings::downsample);
    }

    int32_t iterations = 1;
    float offset = 1.0f;
    int32_t downsample = 4;

    // With exactly one iteration "_BlurOffset" keeps the value it had.
    void SetPropertiesToMaterial(engine::Material& material) const override;
    void ClampToRange(const SettingsRange& range) override;
};
