/*
 * Takes the label's own text as the pattern, translates it, fills in the application version and
 * writes the result back over it, so the pattern is gone from the label after Awake.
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
    const std::string pattern = LocalizationManager::Localize(text->GetText());
    text->SetText(TextFormat::Format(pattern, engine::Application::Version()));
}
