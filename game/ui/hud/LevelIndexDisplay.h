#pragma once
// The level number as a UI text.
#include "engine/ui/Text.h"
#include "game/ui/hud/LevelIndexDisplayOf.h"

class LevelIndexDisplay final : public LevelIndexDisplayOf<LevelIndexDisplay, engine::Text> {
    GF_TYPE(LevelIndexDisplay, engine::Component)
};
