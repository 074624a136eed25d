#pragma once
// The currency balance. Progress set (GameState::Default).
#include "game/persistence/SingleValueSavable.h"

#include <cstdint>

class CurrencySavable final : public SingleValueSavable<int32_t> {};
