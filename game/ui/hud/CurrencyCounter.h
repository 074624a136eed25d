#pragma once
// The player's currency balance, counting to every new balance.
#include "game/events/ServiceEvents.h"
#include "game/ui/hud/Counter.h"

class CurrencyCounter final : public Counter {
    GF_TYPE(CurrencyCounter, Counter)
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSavableChanged(const SavableChanged& e);
};
