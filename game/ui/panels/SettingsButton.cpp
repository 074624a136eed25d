/*
 * A click on the Button beside this component raises SettingsPanelRequested, which SettingsPanel
 * answers by showing itself.
 */
#include "game/ui/panels/SettingsButton.h"

#include "game/events/PanelEvents.h"
#include "game/ui/panels/ButtonBinding.h"

void SettingsButton::Awake() {
    BindClick(*this, GetComponent<engine::Button>(), [] { SettingsPanelRequested{}.Invoke(); }, "its own Button");
}
