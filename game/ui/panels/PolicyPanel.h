#pragma once
// The privacy-policy consent screen. Shown at once at start until the player accepts; accepting
// stores the consent and raises PolicyAccepted, which brings in the home screen, the currency
// display and the ad service's consent. The back key does not leave it: only accepting does.
#include "engine/core/References.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "game/ui/panels/Panel.h"

class PolicyPanel : public Panel {
    GF_TYPE(PolicyPanel, Panel)
public:
    static void DeclareFields(engine::Fields<PolicyPanel>& f) { f("acceptButton", &PolicyPanel::acceptButton); }

    engine::Ref<engine::Button> acceptButton;

    void Awake() override;
    void Start() override;

private:
    void Accept();
};
