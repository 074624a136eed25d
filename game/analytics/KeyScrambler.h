#pragma once
// The two settings of the key scrambler, shared by whoever writes the key asset and the game that
// reads it: `KEY` (half of it, rounded down, bounds the per-key random value) and the 16-bit `mask`.
//   { "type": "KeyScrambler", "fields": { "KEY": 32768, "mask": 23130 } }
// The game has one, assets/KeyManagement/KeyScrambler.json; changing either value makes every
// stored key read as something else, so both go with the key asset.
#include "game/events/AssetSingleton.h"

#include <cstdint>

namespace KeyManagement::Internal {

class KeyScrambler : public AssetSingleton<KeyScrambler> {
    GF_TYPE(KeyScrambler, engine::DataAsset)
public:
    static void DeclareFields(engine::Fields<KeyScrambler>& f) { f("KEY", &KeyScrambler::KEY)("mask", &KeyScrambler::mask); }

    int32_t KEY = 0;
    int32_t mask = 0;

    // Per-key values are drawn from [0, KeyBound()).
    int32_t KeyBound() const { return KEY / 2; }

    // Rejects a KEY whose half leaves no value to draw (below 2) and a mask outside 16 bits.
    void Validate(engine::LoadContext& context) const override;
};

}  // namespace KeyManagement::Internal
