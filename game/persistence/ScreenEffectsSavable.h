#pragma once
// The screen effects (bloom, vignette and the rest) are drawn. Settings set (GameSettings::Default).
#include "game/persistence/SingleValueSavable.h"

class ScreenEffectsSavable final : public SingleValueSavable<bool> {
protected:
    bool DefaultValue() const override { return true; }
};
