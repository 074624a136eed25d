#pragma once
// The game's access to the platform key-value store, for the few components that keep plain keys
// of their own ("LastSession", "ConsecutiveDaysCount", "Rated") and for the savable sets.
// Getters and setters raise nothing and do not flush; Save() flushes. Delete and DeleteAll raise
// PrefsChanged, on which every live savable set reloads.
//
// The store is given once at start-up (the SQLite store in the data folder); tests give one in a
// temporary folder. Calls without a store are a programming error.
#include "engine/platform/PrefsStore.h"

#include <cstdint>
#include <memory>
#include <string>

class Prefs {
public:
    // Every later call goes to `store`. A new store holds other values than the one before, so
    // this raises PrefsChanged (the live sets reload from it); null only lets go of the old one.
    static void UseStore(std::shared_ptr<engine::PrefsStore> store);
    // The store every call goes to; null before the first UseStore.
    static std::shared_ptr<engine::PrefsStore> CurrentStore();

    static void Save();

    static bool HasKey(const std::string& key);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static void SetInt(const std::string& key, int32_t value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    // True only when the int under the key is 1; an absent key reads as defaultValue.
    static bool GetBool(const std::string& key, bool defaultValue = false);
    // Stores 1 or 0 as an int.
    static void SetBool(const std::string& key, bool value);

    static void Delete(const std::string& key);
    static void DeleteAll();

private:
    static engine::PrefsStore& Store();
};
