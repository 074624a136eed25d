#pragma once
// Writes the game's version into the text label on the same object. The label's designed text,
// translated, is the pattern: "Version {0}" shows "Version 0.3.0"; a text without "{0}" is shown
// unchanged. A language change writes it again in the new language (in the browser a language
// whose font comes later becomes current after the screens were made).
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/ui/Text.h"
#include "game/events/ServiceEvents.h"

#include <string>

class AppVersionDisplay : public engine::Component {
    GF_TYPE(AppVersionDisplay, engine::Component)
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
    void OnLocalizationChanged(const LocalizationChanged&) { Show(); }

    engine::Ref<engine::Text> text;
    std::string designed_;  // the pattern's key, kept: the label itself shows the formatted text
};
