#pragma once
// Opens the terms of use in the platform's browser.
#include "game/ui/panels/LinkButton.h"

class TermsButton : public LinkButton {
    GF_TYPE(TermsButton, LinkButton)
public:
    static void DeclareFields(engine::Fields<TermsButton>& f) { f("termsUrl", &TermsButton::termsUrl); }

    std::shared_ptr<StringVariable> termsUrl;

protected:
    const std::shared_ptr<StringVariable>& Url() const override { return termsUrl; }
};
