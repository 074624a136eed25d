/*
 * Takes the label's designed text as a translation key in Awake, then translates it and fills in
 * the application's version, again after each language change while enabled.
 */
#include "game/ui/panels/AppVersionDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/localization/LocalizationManager.h"
#include "game/util/TextFormat.h"

void AppVersionDisplay::Awake() {
    text = GetComponent<engine::Text>();
    if (!text) {
        engine::Log::Warning("[AppVersionDisplay] {} has no Text to write the version in.", GetGameObject().Path());
        return;
    }
    // Must be read before Show, which overwrites the label with the formatted text.
    designed_ = text->GetText();
    Show();
}

void AppVersionDisplay::OnEnable() {
    Ostra::Event<LocalizationChanged>::AddListener({this, &AppVersionDisplay::OnLocalizationChanged});
}

void AppVersionDisplay::OnDisable() {
    Ostra::Event<LocalizationChanged>::RemoveListener({this, &AppVersionDisplay::OnLocalizationChanged});
}

void AppVersionDisplay::Show() {
    // The language listener is added even when Awake found no Text.
    if (!text) return;
    const std::string pattern = LocalizationManager::Localize(designed_);
    text->SetText(TextFormat::Format(pattern, engine::Application::Version()));
}
