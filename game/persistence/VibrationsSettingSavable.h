#pragma once
// Haptic feedback on. Settings set (GameSettings::Default).
#include "game/persistence/SingleValueSavable.h"

class VibrationsSettingSavable final : public SingleValueSavable<bool> {
protected:
    bool DefaultValue() const override { return true; }
};
