#include "game/ui/panels/PolicyPanel.h"

#include "game/events/PanelEvents.h"
#include "game/persistence/GameState.h"
#include "game/persistence/PolicyAcceptedSavable.h"
#include "game/ui/panels/ButtonBinding.h"
#include "game/ui/panels/ClickFeedback.h"

void PolicyPanel::Awake() { BindClick(*this, acceptButton.Get(), [this] { Accept(); }, "acceptButton"); }

void PolicyPanel::Start() {
    Panel::Start();
    if (GameState::Default().Get<PolicyAcceptedSavable>()->Value()) return;
    PlayClickFeedback();
    Show(false);
}

void PolicyPanel::Accept() {
    // Consent is given once: a second press while the screen goes away raises nothing more.
    if (!isShown) return;
    GameState::Default().Get<PolicyAcceptedSavable>()->SetValue(true);
    Hide(true);
    PolicyAccepted{}.Invoke();
}
