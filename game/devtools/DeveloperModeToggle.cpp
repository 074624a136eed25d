/*
 * Counts quick presses of its Button in OnClick, where the gap since the last press decides
 * between IncrementCounter and ResetCounter; a complete run stores the inverted mode and requests
 * the panel.
 */
#include "game/devtools/DeveloperModeToggle.h"

#include "engine/core/Time.h"
#include "game/events/PanelEvents.h"
#include "game/persistence/DeveloperModeSavable.h"
#include "game/persistence/GameSettings.h"
#include "game/ui/panels/ButtonBinding.h"

void DeveloperModeToggle::Awake() { BindClick(*this, GetComponent<engine::Button>(), [this] { OnClick(); }, "its own Button"); }

void DeveloperModeToggle::OnClick() {
    const float now = engine::Time::UnscaledNow();
    if (now - lastClicked < timeout) IncrementCounter();
    else ResetCounter();
    lastClicked = engine::Time::UnscaledNow();
}

void DeveloperModeToggle::IncrementCounter() {
    ++counter;
    if (counter < requiredClicksCount) return;
    // With 7 presses required, six more quick ones after this switch the mode back, since this
    // press counts as the first.
    counter = 1;
    ToggleDeveloperMode();
}

void DeveloperModeToggle::ResetCounter() { counter = 1; }

void DeveloperModeToggle::ToggleDeveloperMode() {
    auto mode = GameSettings::Default().Get<DeveloperModeSavable>();
    mode->SetValue(!mode->Value());
    DeveloperPanelRequested{}.Invoke();
}
