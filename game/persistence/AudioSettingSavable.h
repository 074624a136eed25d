#pragma once
// Sound effects on. Settings set (GameSettings::Default).
#include "game/persistence/SingleValueSavable.h"

class AudioSettingSavable final : public SingleValueSavable<bool> {
protected:
    bool DefaultValue() const override { return true; }
};
