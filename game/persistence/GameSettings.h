#pragma once
// The player's settings, stored under "DefaultSettings". Created on first use, alive for the whole run.
#include "game/persistence/SavableSet.h"

class GameSettings {
public:
    static SavableSet& Default();
};
