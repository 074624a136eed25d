#pragma once
// The persistent key-value store behind the game's Prefs: strings, ints and floats by key.
// Each key holds one kind; reading it as another kind gives the caller's default, as for a missing key.
// Writes may be buffered; Flush() makes every write before it survive the process being killed.
#include <cstdint>
#include <string>

namespace engine {

class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;

    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual int32_t GetInt(const std::string& key, int32_t defaultValue) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;

    // A set replaces whatever the key held before, of any kind.
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;

    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    // Commits the buffered writes durably; returns once they are on disk.
    virtual void Flush() = 0;
};

}  // namespace engine
