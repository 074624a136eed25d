#pragma once
// The unique id of the collectible the player chose for the balls to look like; empty: the
// game's own ball. Progress set (GameState::Default).
#include "game/persistence/SingleValueSavable.h"

#include <string>

class BallSkinSavable final : public SingleValueSavable<std::string> {
protected:
    std::string DefaultValue() const override { return ""; }
};
