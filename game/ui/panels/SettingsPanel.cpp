/*
 * Connects the three switches to the stored settings and opens or closes the screen on request
 * events. Awake() does all the wiring, so the switches are bound before the panel is first opened,
 * and OnDestroy() undoes each subscription. Awake() also sets the frame rate for the whole game,
 * which therefore depends on this panel being awake even if the player never opens it.
 */
#include "game/ui/panels/SettingsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/persistence/AudioSettingSavable.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/MusicSettingSavable.h"
#include "game/persistence/VibrationsSettingSavable.h"
#include "game/ui/panels/ClickFeedback.h"
#include "game/ui/panels/ToggleBinding.h"

void SettingsPanel::Awake() {
    SavableSet& settings = GameSettings::Default();
    Bind(musicSettingToggle.Get(), settings.Get<MusicSettingSavable>(), "musicSettingToggle");
    Bind(audioSettingToggle.Get(), settings.Get<AudioSettingSavable>(), "audioSettingToggle");
    Bind(vibrationsSettingToggle.Get(), settings.Get<VibrationsSettingSavable>(), "vibrationsSettingToggle");
    Ostra::Event<BackToHomeRequested>::AddListener({this, &SettingsPanel::OnBackToHomeRequested});
    Ostra::Event<SettingsPanelRequested>::AddListener({this, &SettingsPanel::OnSettingsPanelRequested});
    SubscribeEscape();
    // Without a current platform the request is skipped and is not repeated later.
    if (engine::Platform* platform = engine::Platform::Current()) platform->SetTargetFrameRate(kTargetFrameRate);
}

void SettingsPanel::OnDestroy() {
    Ostra::Event<BackToHomeRequested>::RemoveListener({this, &SettingsPanel::OnBackToHomeRequested});
    Ostra::Event<SettingsPanelRequested>::RemoveListener({this, &SettingsPanel::OnSettingsPanelRequested});
    UnsubscribeEscape();
}

// A missing toggle costs only its own setting: the warning names the field, and the remaining
// switches are still bound.
void SettingsPanel::Bind(engine::Toggle* toggle, std::shared_ptr<SingleValueSavable<bool>> setting, const char* field) {
    if (!toggle) {
        engine::Log::Warning("[SettingsPanel] {}: {} names no Toggle; that setting cannot be switched here.",
                             GetGameObject().Path(), field);
        return;
    }
    BindToSetting(*toggle, std::move(setting), *this);
}

void SettingsPanel::OnBackToHomeRequested(const BackToHomeRequested&) {
    // Also when the panel is not shown: the hide then runs again on hidden content.
    PlayClickFeedback();
    Hide(true);
}

void SettingsPanel::OnSettingsPanelRequested(const SettingsPanelRequested&) { Show(true); }
