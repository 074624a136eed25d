#pragma once
// Music on. Settings set (GameSettings::Default).
#include "game/persistence/SingleValueSavable.h"

class MusicSettingSavable final : public SingleValueSavable<bool> {
protected:
    bool DefaultValue() const override { return true; }
};
