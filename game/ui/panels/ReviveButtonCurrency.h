#pragma once
// Writes the revive price into the currency revive button's label: its designed text is the
// format, e.g. "{0}".
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/ui/Text.h"
#include "game/util/IntVariable.h"

#include <memory>

class ReviveButtonCurrency : public engine::Component {
    GF_TYPE(ReviveButtonCurrency, engine::Component)
public:
    static void DeclareFields(engine::Fields<ReviveButtonCurrency>& f) {
        f("reviveCost", &ReviveButtonCurrency::reviveCost)("reviveCostLabel", &ReviveButtonCurrency::reviveCostLabel);
    }

    std::shared_ptr<IntVariable> reviveCost;
    engine::Ref<engine::Text> reviveCostLabel;

    void Awake() override;
};
