#include "game/ui/panels/PolicyPanel.h"

#include "game/events/PanelEvents.h"
#include "game/persistence/GameState.h"
#include "game/persistence/PolicyAcceptedSavable.h"
#include "game/ui/panels/ButtonBinding.h"

void PolicyPanel::Awake() { BindClick(*this, acceptButton.Get(), [this] { Accept(); }, "acceptButton"); }

void PolicyPanel::Start() {
    Panel::Start();
    // The screen is there at start, not the answer to a press: no click is heard or felt.
    if (GameState::Default().Get<PolicyAcceptedSavable>()->Value()) return;
    Show(false);
}

void PolicyPanel::Accept() {
    // Consent is given once: a second press while the screen goes away raises nothing more.
    if (!isShown) return;
    GameState::Default().Get<PolicyAcceptedSavable>()->SetValue(true);
    Hide(true);
    PolicyAccepted{}.Invoke();
}
