#pragma once
// The back key (Escape on a keyboard, the Android back key): one EscapeClicked per press.
#include "engine/core/Component.h"

class EscapeManager : public engine::Component {
    GF_TYPE(EscapeManager, engine::Component)
public:
    void Update() override;
};
