#pragma once
// The zero-based index of the level to be played next. Progress set (GameState::Default).
#include "game/persistence/SingleValueSavable.h"

#include <cstdint>

class LevelIndexSavable final : public SingleValueSavable<int32_t> {};
