/*
 * Turns a click into a DeveloperPanelRequested event, which DeveloperPanel answers by showing
 * itself.
 */
#include "game/devtools/DeveloperButton.h"

#include "game/events/PanelEvents.h"
#include "game/ui/panels/ButtonBinding.h"

void DeveloperButton::Awake() {
    BindClick(*this, GetComponent<engine::Button>(), [] { DeveloperPanelRequested{}.Invoke(); }, "its own Button");
}
