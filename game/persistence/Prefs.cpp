/*
 * Forwards each read and write to one shared store, which UseStore puts in place and Store() hands
 * out by reference. Setters only pass the value on, so a caller that needs it flushed calls Save
 * afterwards.
 */
#include "game/persistence/Prefs.h"

#include "game/events/ServiceEvents.h"

#include <cassert>

namespace {
std::shared_ptr<engine::PrefsStore>& TheStore() {
    static std::shared_ptr<engine::PrefsStore> store;
    return store;
}
}  // namespace

void Prefs::UseStore(std::shared_ptr<engine::PrefsStore> store) {
    TheStore() = std::move(store);
    // The new store is in place before the event, because listening sets reload through it at
    // once. Null raises nothing, as such a reload would find no store.
    if (TheStore()) PrefsChanged{}.Invoke();
}

std::shared_ptr<engine::PrefsStore> Prefs::CurrentStore() { return TheStore(); }

engine::PrefsStore& Prefs::Store() {
    assert(TheStore() && "Prefs used before Prefs::UseStore");
    return *TheStore();
}

void Prefs::Save() { Store().Flush(); }

bool Prefs::HasKey(const std::string& key) { return Store().HasKey(key); }

float Prefs::GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void Prefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }

int32_t Prefs::GetInt(const std::string& key, int32_t defaultValue) { return Store().GetInt(key, defaultValue); }
void Prefs::SetInt(const std::string& key, int32_t value) { Store().SetInt(key, value); }

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
void Prefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }

// The default travels as 1 or 0 too, and a stored 2 reads as false.
bool Prefs::GetBool(const std::string& key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }
void Prefs::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

void Prefs::Delete(const std::string& key) {
    Store().DeleteKey(key);
    // Raised after the deletion, so a set reloading now finds its key missing and becomes empty.
    PrefsChanged{}.Invoke();
}

void Prefs::DeleteAll() {
    Store().DeleteAll();
    PrefsChanged{}.Invoke();
}
