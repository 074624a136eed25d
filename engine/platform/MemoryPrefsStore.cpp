/*
 * Keeps the values in a map of variants, so each key holds one value of one kind at a time. The
 * typed getters share Get, which gives the default for a missing key and for a value of another
 * kind.
 */
#include "engine/platform/MemoryPrefsStore.h"

namespace engine {

// True for a value of any kind: after SetInt, HasKey is true while GetString still gives its
// default.
bool MemoryPrefsStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

std::string MemoryPrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get(key, defaultValue);
}

int32_t MemoryPrefsStore::GetInt(const std::string& key, int32_t defaultValue) const { return Get(key, defaultValue); }

float MemoryPrefsStore::GetFloat(const std::string& key, float defaultValue) const { return Get(key, defaultValue); }

void MemoryPrefsStore::SetString(const std::string& key, const std::string& value) { values_[key] = value; }

// Assigning replaces the kind along with the value, so a string stored under this key before is
// gone.
void MemoryPrefsStore::SetInt(const std::string& key, int32_t value) { values_[key] = value; }

void MemoryPrefsStore::SetFloat(const std::string& key, float value) { values_[key] = value; }

void MemoryPrefsStore::DeleteKey(const std::string& key) { values_.erase(key); }

void MemoryPrefsStore::DeleteAll() { values_.clear(); }

}  // namespace engine
