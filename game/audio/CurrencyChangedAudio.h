#pragma once
// The coin balance changed, up or down.
#include "game/audio/Audio.h"
#include "game/events/ServiceEvents.h"

class CurrencyChangedAudio final : public Audio {
    GF_TYPE(CurrencyChangedAudio, Audio)
protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnSavableChanged(const SavableChanged& e);
};
