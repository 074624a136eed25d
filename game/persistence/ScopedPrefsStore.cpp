/*
 * Remembers the current store before replacing it and puts it back on destruction, so nested
 * scopes must end innermost first.
 */
#include "game/persistence/ScopedPrefsStore.h"

#include "game/persistence/Prefs.h"

#include <cassert>

ScopedPrefsStore::ScopedPrefsStore(std::shared_ptr<engine::PrefsStore> store) : previous_(Prefs::CurrentStore()) {
    assert(store && "ScopedPrefsStore needs a store to give Prefs");
    Prefs::UseStore(std::move(store));
}

ScopedPrefsStore::~ScopedPrefsStore() { Prefs::UseStore(std::move(previous_)); }
