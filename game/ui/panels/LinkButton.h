#pragma once
// Beside a Button: opens one designer-set address (a StringVariable) when pressed. Base of the
// privacy-policy and terms-of-use buttons, which differ only in the address they name.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "game/util/StringVariable.h"

#include <memory>

class LinkButton : public engine::Component {
    GF_TYPE(LinkButton, engine::Component)
public:
    void Awake() override;
    // Asks the platform to open the address.
    void Open() const;

protected:
    virtual const std::shared_ptr<StringVariable>& Url() const = 0;
};
