#include "game/ui/panels/SettingsButton.h"

#include "game/events/PanelEvents.h"
#include "game/ui/panels/ButtonBinding.h"
#include "game/ui/panels/ClickFeedback.h"

void SettingsButton::Awake() {
    BindClick(*this, GetComponent<engine::Button>(), [] {
        PlayClickFeedback();
        SettingsPanelRequested{}.Invoke();
    }, "its own Button");
}
