#pragma once
// Writes the game's version into the text label on the same object. The label's designed text,
// translated, is the pattern: "Version {0}" shows "Version 0.3.0"; a text without "{0}" is shown
// unchanged.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/ui/Text.h"

class AppVersionDisplay : public engine::Component {
    GF_TYPE(AppVersionDisplay, engine::Component)
public:
    void Awake() override;

private:
    engine::Ref<engine::Text> text;
};
