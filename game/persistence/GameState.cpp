/*
 * The first call reads the stored progress, so Prefs needs its store before.
 */
#include "game/persistence/GameState.h"

SavableSet& GameState::Default() {
    static SavableSet set("DefaultGameState");
    return set;
}
