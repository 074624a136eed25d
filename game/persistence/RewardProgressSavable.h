#pragma once
// Progress toward the next reward, 0 to 100. Progress set (GameState::Default).
#include "game/persistence/SingleValueSavable.h"

#include <cstdint>

class RewardProgressSavable final : public SingleValueSavable<int32_t> {};
