#pragma once
// A savable holding a map (string to bool for the collection). Every Add and every Remove raises
// SavableChanged; loading fills the map directly and raises nothing.
#include "game/persistence/Savable.h"

#include <cassert>
#include <map>

namespace SaveSystem::Internal {
class SavableJson;
}

template <class K, class V>
class DictionarySavable : public Savable {
public:
    using KeyType = K;
    using MappedType = V;

    // True if the key is present, with its value in `value`.
    bool TryGetValue(const K& key, V& value) const {
        const auto found = dictionary.find(key);
        if (found == dictionary.end()) return false;
        value = found->second;
        return true;
    }

protected:
    // The key must not be present yet.
    void Add(const K& key, const V& value) {
        [[maybe_unused]] const bool inserted = dictionary.emplace(key, value).second;
        assert(inserted && "DictionarySavable::Add of a key already present");
        RaiseChanged();
    }

    // Announces the change also when the key was absent.
    void Remove(const K& key) {
        dictionary.erase(key);
        RaiseChanged();
    }

    // Ordered by key, so that the stored text does not depend on hashing.
    std::map<K, V> dictionary;

private:
    friend class SaveSystem::Internal::SavableJson;  // reads and fills the map without announcing
};
