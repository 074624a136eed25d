#pragma once
// The content part of one element of a set's stored text: "Value" of a single-value savable,
// "Dictionary" of a dictionary savable. Reading fills a fresh savable without announcing anything
// and reports what it could not use.
#include "game/persistence/DictionarySavable.h"
#include "game/persistence/SingleValueSavable.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace SaveSystem::Internal {

class SavableJson {
public:
    static constexpr const char* ValueProperty = "Value";
    static constexpr const char* DictionaryProperty = "Dictionary";

    template <class T>
    static void Write(const SingleValueSavable<T>& savable, nlohmann::ordered_json& element) {
        element[ValueProperty] = savable.Value();
    }

    // False when the element cannot be used (its value has the wrong kind); a missing value leaves
    // the savable at its default and uninitialized.
    template <class T>
    static bool Read(SingleValueSavable<T>& savable, const nlohmann::ordered_json& element, std::vector<std::string>& problems) {
        const auto found = element.find(ValueProperty);
        if (found == element.end()) return true;
        if constexpr (std::is_same_v<T, std::string>) {
            if (found->is_null()) return true;  // how an absent string is written elsewhere
        }
        const std::optional<T> value = As<T>(*found);
        if (!value) {
            problems.push_back(std::string("\"Value\" is ") + found->type_name() + ", not " + KindName<T>());
            return false;
        }
        savable.SetValue(*value);
        return true;
    }

    template <class K, class V>
    static void Write(const DictionarySavable<K, V>& savable, nlohmann::ordered_json& element) {
        nlohmann::ordered_json entries = nlohmann::ordered_json::object();
        for (const auto& [key, value] : savable.dictionary) entries[key] = value;
        element[DictionaryProperty] = std::move(entries);
    }

    // An entry whose value has the wrong kind is left out and reported; the others load.
    template <class K, class V>
    static bool Read(DictionarySavable<K, V>& savable, const nlohmann::ordered_json& element, std::vector<std::string>& problems) {
        static_assert(std::is_same_v<K, std::string>, "stored dictionaries are keyed by text");
        const auto found = element.find(DictionaryProperty);
        if (found == element.end()) return true;
        if (!found->is_object()) {
            problems.push_back(std::string("\"Dictionary\" is ") + found->type_name() + ", not an object");
            return false;
        }
        for (const auto& [key, stored] : found->items()) {
            if (const std::optional<V> value = As<V>(stored)) savable.dictionary[key] = *value;
            else problems.push_back("\"Dictionary\" entry \"" + key + "\" is " + stored.type_name() + ", not " + KindName<V>());
        }
        return true;
    }

private:
    template <class T>
    static std::optional<T> As(const nlohmann::ordered_json& stored) {
        if constexpr (std::is_same_v<T, bool>) {
            if (stored.is_boolean()) return stored.get<bool>();
        } else if constexpr (std::is_same_v<T, int32_t>) {
            constexpr int64_t lowest = std::numeric_limits<int32_t>::min(), highest = std::numeric_limits<int32_t>::max();
            // The parser keeps every number without a sign as unsigned.
            if (stored.is_number_unsigned() && stored.get<uint64_t>() <= uint64_t(highest)) return int32_t(stored.get<uint64_t>());
            if (stored.is_number_integer() && !stored.is_number_unsigned() && stored.get<int64_t>() >= lowest)
                return int32_t(stored.get<int64_t>());
        } else {
            static_assert(std::is_same_v<T, std::string>, "savable values are bool, int32_t or std::string");
            if (stored.is_string()) return stored.get<std::string>();
        }
        return std::nullopt;
    }

    template <class T>
    static const char* KindName() {
        if constexpr (std::is_same_v<T, bool>) return "a bool";
        else if constexpr (std::is_same_v<T, int32_t>) return "an int";
        else return "a string";
    }
};

}  // namespace SaveSystem::Internal
