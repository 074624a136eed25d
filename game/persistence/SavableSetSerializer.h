#pragma once
// Reads and writes one savable set's text under its key in the Prefs store.
//
// The text is a JSON array indented by two blanks, one element per savable in the set's order:
//   [
//     {
//       "$type": "LevelIndexSavable, Gatefall",
//       "Value": 0
//     }
//   ]
// A dictionary savable has "Dictionary" (an object) instead of "Value". Reading drops, silently,
// an element whose type tag names no class of the game, ignores properties it does not know, and
// leaves a savable without "Value" at its default. Text that cannot be read for another reason
// (malformed JSON, a number no double holds, a value of the wrong kind) is first kept under a new
// key that nothing overwrites ("<key>.unreadable-<time>"), an error line names both keys and the
// problem, and the set starts from what could be read, which then replaces the text under the key.
#include "game/persistence/Savable.h"

#include <memory>
#include <string>
#include <vector>

namespace SaveSystem::Internal {

using Savables = std::vector<std::shared_ptr<Savable>>;

class SavableSetSerializer {
public:
    explicit SavableSetSerializer(std::string key);

    const std::string& Key() const { return key; }

    // Stores the set's text under the key, then flushes the store.
    void Serialize(const Savables& savables) const;
    // The savables stored under the key; none for a missing key or an empty text. Raises nothing.
    Savables Deserialize() const;

private:
    // Keeps unreadable text aside durably and reports it.
    void KeepAside(const std::string& text, const std::vector<std::string>& problems) const;

    std::string key;
};

}  // namespace SaveSystem::Internal
