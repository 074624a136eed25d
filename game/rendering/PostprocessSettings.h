#pragma once
// Base of the settings of one screen effect: whether it is on, the keyword that switches it on in
// the post-processing material, and (in each subclass) its parameters, which it writes as global
// shader properties. Switching an effect off only disables its keyword; its properties keep the
// values written last.
#include "engine/render/Material.h"
#include "game/rendering/SettingsRange.h"

#include <string>

class PostprocessSettings {
public:
    PostprocessSettings() = default;
    explicit PostprocessSettings(std::string keyword) : shader_keyword(std::move(keyword)) {}
    virtual ~PostprocessSettings() = default;

    bool enabled = false;
    std::string shader_keyword = "NO_KEYWORD";

    // Switches the keyword on `material` and writes the global properties.
    virtual void SetPropertiesToMaterial(engine::Material& material) const;
    // Brings every parameter into the range the shader can use (nothing for the base).
    virtual void ClampToRange(const SettingsRange& range) {}

protected:
    // Enables the keyword when `on`, disables it otherwise.
    void SwitchKeyword(engine::Material& material, bool on) const;
};
