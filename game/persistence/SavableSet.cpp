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
void SavableSet::OnSavableChanged(const SavableChanged&) {
    if (heldWrites_ > 0) return;
    serializer.Serialize(savables);
}

void SavableSet::WriteTogether(const std::function<void()>& changes) {
    // The write happens however `changes` ends, so what changed in memory is never left unstored.
    // It does not wait for the changes' SavableChanged: raised inside a bus delivery (a payout on
    // an ad's answer), they are delivered only after it, each of them writing on its own.
    ++heldWrites_;
    struct Release {
        SavableSet& set;
        ~Release() {
            if (--set.heldWrites_ > 0) return;
            set.serializer.Serialize(set.savables);
        }
    } release{*this};
    changes();
}

void SavableSet::OnPrefsChanged(const PrefsChanged&) { savables = serializer.Deserialize(); }
