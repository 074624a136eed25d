#pragma once
// The player's currency balance, counting to every new balance. A gain that comes while coins of
// one of its `coinFlights` are in the air is counted as they land, from the first coin's landing
// to the last one's: a screen that pays plays the flight first, then credits.
#include "engine/core/References.h"
#include "game/events/ServiceEvents.h"
#include "game/ui/effects/UIParticleJumpAnimation.h"
#include "game/ui/hud/Counter.h"

#include <vector>

class CurrencyCounter final : public Counter {
    GF_TYPE(CurrencyCounter, Counter)
public:
    static void DeclareFields(engine::Fields<CurrencyCounter>& f) { f("coinFlights", &CurrencyCounter::coinFlights); }

    // The coins that fly to this balance (none: every change is counted at once).
    std::vector<engine::Ref<UIParticleJumpAnimation>> coinFlights;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnSavableChanged(const SavableChanged& e);
};
