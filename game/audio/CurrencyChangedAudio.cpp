/*
 * Picks the currency's changes out of the event shared by the savables and plays a random clip for
 * each.
 */
#include "game/audio/CurrencyChangedAudio.h"

#include "game/persistence/CurrencySavable.h"

void CurrencyChangedAudio::Subscribe() {
    Ostra::Event<SavableChanged>::AddListener({this, &CurrencyChangedAudio::OnSavableChanged});
}

void CurrencyChangedAudio::Unsubscribe() {
    Ostra::Event<SavableChanged>::RemoveListener({this, &CurrencyChangedAudio::OnSavableChanged});
}

void CurrencyChangedAudio::OnSavableChanged(const SavableChanged& e) {
    // The cast gives null for another savable, such as a sound setting, and for an empty pointer.
    if (dynamic_cast<const CurrencySavable*>(e.Savable.get()) != nullptr) Play(-1);
}
