#include "game/persistence/SavableSet.h"

#include "game/events/ServiceEvents.h"

SavableSet::SavableSet(std::string key) : serializer(std::move(key)), savables(serializer.Deserialize()) {
    Ostra::Event<SavableChanged>::AddListener({this, &SavableSet::OnSavableChanged});
    Ostra::Event<PrefsChanged>::AddListener({this, &SavableSet::OnPrefsChanged});
}

SavableSet::~SavableSet() {
    Ostra::Event<SavableChanged>::RemoveListener({this, &SavableSet::OnSavableChanged});
    Ostra::Event<PrefsChanged>::RemoveListener({this, &SavableSet::OnPrefsChanged});
}

// Whichever savable changed, and whichever set holds it: the whole text is rewritten.
void SavableSet::OnSavableChanged(const SavableChanged&) { serializer.Serialize(savables); }

void SavableSet::OnPrefsChanged(const PrefsChanged&) { savables = serializer.Deserialize(); }
