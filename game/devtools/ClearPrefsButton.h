#pragma once
// Beside a Button: wipes every stored value (progress, currency, settings, developer mode) and
// loads the active scene again, as a first start would find it.
#include "engine/core/Component.h"

class ClearPrefsButton : public engine::Component {
    GF_TYPE(ClearPrefsButton, engine::Component)
public:
    void Awake() override;
    void Clear();
};
