#pragma once
// A named collection of savables stored as one text under its key (format: SavableSetSerializer.h).
// Components ask for a savable by class; the set keeps the store current by rewriting its whole
// text, and flushing, on every SavableChanged of any savable, and reloads on PrefsChanged.
// Savables handed out before a reload stay usable, but their changes no longer reach the store.
#include "game/persistence/Savable.h"
#include "game/persistence/SavableSetSerializer.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

class SavableChanged;
class PrefsChanged;

class SavableSet {
public:
    // Loads the set from the store and starts listening.
    explicit SavableSet(std::string key);
    ~SavableSet();
    SavableSet(const SavableSet&) = delete;
    SavableSet& operator=(const SavableSet&) = delete;

    // The set's savable of class T; one made with T's default is added and written at once when
    // the set has none. The same object until the set reloads.
    template <class T>
    std::shared_ptr<T> Get() {
        static_assert(std::is_base_of_v<Savable, T> && !std::is_abstract_v<T>, "Get asks for a concrete savable class");
        for (const auto& savable : savables)
            if (auto found = std::dynamic_pointer_cast<T>(savable)) return found;
        auto made = std::make_shared<T>();
        savables.push_back(made);
        serializer.Serialize(savables);
        return made;
    }

    const std::string& Key() const { return serializer.Key(); }

    // Runs `changes` with this set's writes held back, then stores its text once: changes that
    // belong together (a level advanced and its payout) reach the store together or not at all.
    // SavableChanged is still raised for each change. Calls may nest; the outermost one writes.
    void WriteTogether(const std::function<void()>& changes);

private:
    void OnSavableChanged(const SavableChanged& event);
    void OnPrefsChanged(const PrefsChanged& event);

    SaveSystem::Internal::SavableSetSerializer serializer;
    // Open WriteTogether calls.
    int heldWrites_ = 0;
    // In insertion order: loaded ones in their stored order, then those made by Get.
    SaveSystem::Internal::Savables savables;
};
