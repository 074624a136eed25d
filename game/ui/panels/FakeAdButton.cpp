/*
 * Looks up the hierarchy for a FakeAdPanel at each press and hands it the designed type and
 * result; outside such a panel a press only logs a warning.
 */
#include "game/ui/panels/FakeAdButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ui/panels/ButtonBinding.h"
#include "game/ui/panels/FakeAdPanel.h"

void FakeAdButton::Awake() { BindClick(*this, GetComponent<engine::Button>(), [this] { Press(); }, "the Button on its object"); }

void FakeAdButton::Press() {
    if (FakeAdPanel* panel = GetGameObject().GetComponentInParent<FakeAdPanel>()) {
        panel->Answer(adType, adResult);
        return;
    }
    engine::Log::Warning("[FakeAdButton] {} is not inside a FakeAdPanel: it has no ad to answer", GetGameObject().Path());
}
