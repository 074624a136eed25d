#pragma once
// The unique id of the collectible unlocked last. Progress set (GameState::Default).
#include "game/persistence/SingleValueSavable.h"

#include <string>

class LastUnlockedCollectibleSavable final : public SingleValueSavable<std::string> {
protected:
    std::string DefaultValue() const override { return ""; }
};
