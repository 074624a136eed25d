/*
 * The first call loads the set, so it must follow Prefs::UseStore.
 */
#include "game/persistence/GameSettings.h"

SavableSet& GameSettings::Default() {
    static SavableSet set("DefaultSettings");
    return set;
}
