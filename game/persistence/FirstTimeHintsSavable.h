#pragma once
// The first-time hints the player no longer needs: one entry per hint whose action the player has
// done (the lid tapped, a rope cut), its id to true. Progress set (GameState::Default). Only ever
// grows, so a hint never comes back after a restart.
#include "game/persistence/DictionarySavable.h"

#include <string>

class FirstTimeHintsSavable final : public DictionarySavable<std::string, bool> {
public:
    bool IsDone(const std::string& hintId) const { return dictionary.count(hintId) > 0; }

    // Adds the id (announced); an id already present changes nothing and raises nothing.
    void MarkDone(const std::string& hintId) {
        if (!IsDone(hintId)) Add(hintId, true);
    }
};
