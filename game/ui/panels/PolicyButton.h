#pragma once
// Opens the privacy policy in the platform's browser.
#include "game/ui/panels/LinkButton.h"

class PolicyButton : public LinkButton {
    GF_TYPE(PolicyButton, LinkButton)
public:
    static void DeclareFields(engine::Fields<PolicyButton>& f) { f("policyUrl", &PolicyButton::policyUrl); }

    std::shared_ptr<StringVariable> policyUrl;

protected:
    const std::shared_ptr<StringVariable>& Url() const override { return policyUrl; }
};
