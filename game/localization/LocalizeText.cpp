/*
 * Looks up the translation by a key taken from the label itself and writes it over the label's
 * text. A change of language runs the same path again from the stored key, and a UI text is then
 * checked for characters its font face cannot draw. The component listens only while enabled.
 */
#include "game/localization/LocalizeText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFonts.h"
#include "game/localization/LocalizationManager.h"

#include <fmt/format.h>

#include <set>
#include <utility>

namespace {

// The label's text, whichever kind of label the object has.
std::string* LabelText(engine::GameObject& object) {
    if (auto* text = object.GetComponent<engine::Text>()) return &text->text;
    if (auto* label = object.GetComponent<engine::TextLabel>()) return &label->text;
    return nullptr;
}

// Characters no font of the label's face has are drawn as boxes: said once per key and language,
// which is what a translator or a font subset has to mend.
void ReportMissingGlyphs(const engine::GameObject& object, const std::string& key, const std::string& shown) {
    const auto* label = object.GetComponent<engine::Text>();
    if (!label) return;
    const std::vector<uint32_t> missing = engine::UIFonts::Missing(label->font, shown);
    if (missing.empty()) return;
    static std::set<std::pair<std::string, std::string>> reported;
    const std::string language = LocalizationManager::GetCurrentLanguage();
    // The set is shared by all labels, so a second label with the same key stays silent in this
    // language.
    if (!reported.emplace(key, language).second) return;
    std::string characters;
    for (uint32_t c : missing) characters += fmt::format("{}U+{:04X}", characters.empty() ? "" : " ", c);
    engine::Log::Warning("[LocalizeText] \"{}\" in {} (at {}): no font of the {} face has {}; they show as the "
                         "missing-glyph box (a font for the script in assets/fonts/font-set.json, or "
                         "scripts/make-font-subsets.sh again)",
                         key, language, object.Path(), engine::EnumName(label->font), characters);
}

}  // namespace

void LocalizeText::OnEnable() {
    // A change of language while the label was disabled went unheard, so the text is looked up
    // afresh on each enable.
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
    // Taken once, before the text is overwritten: on later calls the label holds a translation,
    // which would be the wrong key. A label that is empty at this moment keeps the empty key and
    // is left alone from then on.
    if (!key_) key_ = *text;
    if (key_->empty()) return;
    *text = LocalizationManager::Localize(*key_);
    ReportMissingGlyphs(GetGameObject(), *key_, *text);
}

void LocalizeText::OnLocalizationChanged(const LocalizationChanged&) { Localize(); }
