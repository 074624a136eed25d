#pragma once
// Gives Prefs a store of its own for as long as the object lives, then the store it had before:
// a trial run inside a session (a level validator's attempt) saves to the store it was handed and
// leaves the session's store, and the progress in it, as they were. Both changes make the live
// savable sets reload.
#include "engine/platform/PrefsStore.h"

#include <memory>

class ScopedPrefsStore {
public:
    explicit ScopedPrefsStore(std::shared_ptr<engine::PrefsStore> store);
    ~ScopedPrefsStore();
    ScopedPrefsStore(const ScopedPrefsStore&) = delete;
    ScopedPrefsStore& operator=(const ScopedPrefsStore&) = delete;

private:
    std::shared_ptr<engine::PrefsStore> previous_;
};
