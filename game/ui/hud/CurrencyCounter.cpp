/*
 * Follows the saved balance by listening for changes of saved values and reading the balance
 * afresh each time. A gain is timed to the coins in flight if there are any; other changes go
 * through the plain Set.
 */
#include "game/ui/hud/CurrencyCounter.h"

#include "game/persistence/CurrencySavable.h"
#include "game/persistence/GameState.h"


namespace {
int32_t Balance() { return GameState::Default().Get<CurrencySavable>()->Value(); }
}  // namespace

void CurrencyCounter::Awake() {
    Counter::Awake();
    Initialize(Balance());
    Ostra::Event<SavableChanged>::AddListener({this, &CurrencyCounter::OnSavableChanged});
}

void CurrencyCounter::OnDestroy() {
    Ostra::Event<SavableChanged>::RemoveListener({this, &CurrencyCounter::OnSavableChanged});
    Counter::OnDestroy();
}

void CurrencyCounter::OnSavableChanged(const SavableChanged& e) {
    // The event also arrives for other saved values; the cast lets only the currency through.
    if (!std::dynamic_pointer_cast<const CurrencySavable>(e.Savable)) return;
    const int32_t balance = Balance();
    std::optional<UIParticleJumpAnimation::Landings> landings;
    for (const auto& flight : coinFlights)
        if (const UIParticleJumpAnimation* f = flight.Get(); f && !landings) landings = f->LandingsLeft();
    // CurrentValue is the last target, not the number on screen. If five coins with default timing
    // took off 0.1 s ago, the count waits 0.4 s and then takes 0.4 s.
    if (balance > CurrentValue() && landings)
        // A single coin brings it all: then the count takes its usual time from that landing.
        SetAfter(balance, landings->first, landings->last > landings->first ? landings->last - landings->first : animationDuration);
    else
        Set(balance);
}
