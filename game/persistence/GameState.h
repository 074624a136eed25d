#pragma once
// The player's progress, stored under "DefaultGameState". Created on first use, alive for the whole run.
#include "game/persistence/SavableSet.h"

class GameState {
public:
    static SavableSet& Default();
};
