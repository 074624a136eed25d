#pragma once
// The player's currency display: at home and after a level, hidden during play, and not before
// the privacy policy has been accepted. Always shown and hidden without animation.
#include "game/events/LevelEvents.h"
#include "game/events/PanelEvents.h"
#include "game/ui/panels/Panel.h"

class CurrencyPanel : public Panel {
    GF_TYPE(CurrencyPanel, Panel)
public:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;

protected:
    // Shows the panel if the policy was accepted (in this run or an earlier one).
    virtual void TryShow();

private:
    void OnPolicyAccepted(const PolicyAccepted&) { Show(false); }
    void OnLevelStarted(const LevelStarted&) { Hide(false); }
    void OnLevelFinished(const LevelFinished&) { Show(false); }
    // A revived level is played on.
    void OnReviveUsed(const ReviveUsed&) { Hide(false); }
};
