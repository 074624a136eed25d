#pragma once
// One entry per unlocked collectible: its unique id to true. Progress set (GameState::Default).
// Only ever grows: ids are unlocked, never locked again.
#include "game/persistence/DictionarySavable.h"

#include <string>

class CollectionSavable final : public DictionarySavable<std::string, bool> {
public:
    // Whether the id is present; the stored bool is not looked at.
    bool IsUnlocked(const std::string& uniqueId) const { return dictionary.count(uniqueId) > 0; }

    // Adds the id with true (announced); an id already present changes nothing and raises nothing.
    void Unlock(const std::string& uniqueId) {
        if (!IsUnlocked(uniqueId)) Add(uniqueId, true);
    }
};
