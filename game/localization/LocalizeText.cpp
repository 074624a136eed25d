/*
 * Looks up a label's first text as a key and writes the translation over it. The component listens
 * for language changes only between OnEnable and OnDisable; the Localize call in OnEnable catches
 * up on a change made while it was disabled.
 */
#include "game/localization/LocalizeText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationManager.h"

namespace {

// The label's text, whichever kind of label the object has.
std::string* LabelText(engine::GameObject& object) {
    if (auto* text = object.GetComponent<engine::Text>()) return &text->text;
    if (auto* label = object.GetComponent<engine::TextLabel>()) return &label->text;
    return nullptr;
}

}  // namespace

void LocalizeText::OnEnable() {
    Localize();
    Ostra::Event<LocalizationChanged>::AddListener({this, &LocalizeText::OnLocalizationChanged});
}

void LocalizeText::OnDisable() {
    Ostra::Event<LocalizationChanged>::RemoveListener({this, &LocalizeText::OnLocalizationChanged});
}

void LocalizeText::Localize() {
    std::string* text = LabelText(GetGameObject());
    if (!text) {
        engine::Log::Warning("[LocalizeText] {} has no Text or TextLabel to translate", GetGameObject().Path());
        return;
    }
    // Taken once, before the first overwrite; reading the label again later would use a
    // translation as the key.
    if (!key_) key_ = *text;
    if (!key_->empty()) *text = LocalizationManager::Localize(*key_);
}

void LocalizeText::OnLocalizationChanged(const LocalizationChanged&) { Localize(); }
