#pragma once
// A key-value store that lives only as long as the object: what a trial run of the game saves
// (the level validator's attempts, tests of code that merely uses Prefs) goes nowhere near the
// player's progress, and needs no folder. Keys and kinds behave as in the SQLite store; Flush has
// nothing to make durable.
#include "engine/platform/PrefsStore.h"

#include <map>
#include <string>
#include <variant>

namespace engine {

class MemoryPrefsStore final : public PrefsStore {
public:
    bool HasKey(const std::string& key) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    int32_t GetInt(const std::string& key, int32_t defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int32_t value) override;
    void SetFloat(const std::string& key, float value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Flush() override {}

private:
    using Value = std::variant<std::string, int32_t, float>;

    // The value under key if it is of kind T, else the default.
    template <class T>
    T Get(const std::string& key, const T& defaultValue) const {
        const auto found = values_.find(key);
        if (found == values_.end()) return defaultValue;
        const T* value = std::get_if<T>(&found->second);
        return value ? *value : defaultValue;
    }

    std::map<std::string, Value> values_;
};

}  // namespace engine
