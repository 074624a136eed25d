#pragma once
// On a text label (a UI text or a text in the scene): shows the label's designed text translated,
// whenever the label is enabled and whenever the language changes. The designed text is the key
// and stays the key, so switching languages back and forth always finds the right text.
#include "engine/core/Component.h"
#include "game/events/ServiceEvents.h"

#include <optional>
#include <string>

class LocalizeText : public engine::Component {
    GF_TYPE(LocalizeText, engine::Component)
public:
    void OnEnable() override;
    void OnDisable() override;

    void Localize();

private:
    void OnLocalizationChanged(const LocalizationChanged& e);

    // The label's text when it was first translated.
    std::optional<std::string> key_;
};
