#pragma once
// The currency balance. Progress set (GameState::Default).
#include "game/persistence/SingleValueSavable.h"

#include <algorithm>
#include <cstdint>
#include <limits>

class CurrencySavable final : public SingleValueSavable<int32_t> {
public:
    // Adds a gain or, negative, a price: the balance stays between 0 and the largest int, never
    // wrapping round.
    void Add(int32_t amount) {
        const int64_t sum = static_cast<int64_t>(Value()) + amount;
        SetValue(static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max())));
    }
};
