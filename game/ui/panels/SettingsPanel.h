#pragma once
// The settings screen: three switches (music, sound effects, vibrations) bound to the stored
// settings. Opened from the home screen, closed by any back navigation (the back key included).
#include "engine/core/References.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/events/LevelEvents.h"
#include "game/events/PanelEvents.h"
#include "game/persistence/SingleValueSavable.h"
#include "game/ui/panels/Panel.h"

#include <memory>

class SettingsPanel : public Panel {
    GF_TYPE(SettingsPanel, Panel)
public:
    static void DeclareFields(engine::Fields<SettingsPanel>& f) {
        f("musicSettingToggle", &SettingsPanel::musicSettingToggle)
         ("audioSettingToggle", &SettingsPanel::audioSettingToggle)
         ("vibrationsSettingToggle", &SettingsPanel::vibrationsSettingToggle);
    }

    engine::Ref<engine::Toggle> musicSettingToggle;
    engine::Ref<engine::Toggle> audioSettingToggle;
    engine::Ref<engine::Toggle> vibrationsSettingToggle;

    void Awake() override;
    void OnDestroy() override;

    // The frame rate the game asks of the platform; set here and nowhere else.
    static constexpr int kTargetFrameRate = 60;

private:
    // Shows the stored value without reporting it, then writes every change of the switch.
    void Bind(engine::Toggle* toggle, std::shared_ptr<SingleValueSavable<bool>> setting, const char* field);

    void OnBackToHomeRequested(const BackToHomeRequested& e);
    void OnSettingsPanelRequested(const SettingsPanelRequested& e);
};
