/*
 * Prints the entries of a prefs store as text. The store is opened read-only, its entries are
 * written in the order Entries gives them, and TextOf turns each typed value into a kind label and
 * its text. A DataFolderError on the way becomes a message and exit code 2.
 */
#include "qa/PrefsDump.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/DataFolderError.h"
#include "engine/platform/SqlitePrefsStore.h"

#include <fmt/format.h>

#include <ostream>
#include <variant>

namespace {

// kind points at a string literal, so nothing has to own it; value is a copy of its own.
struct EntryText {
    const char* kind;
    std::string value;
};

// Tries string, then int; what is left has to be a float, or std::get throws
// std::bad_variant_access.
EntryText TextOf(const engine::SqlitePrefsStore::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return {"string", *text};
    if (const auto* number = std::get_if<int32_t>(&value)) return {"int", std::to_string(*number)};
    return {"float", fmt::format("{}", std::get<float>(value))};  // shortest text that reads back the same
}

}  // namespace

int RunPrefsDump(const std::string& dataDir, std::ostream& out, std::ostream& errors) {
    try {
        const engine::SqlitePrefsStore store(dataDir.empty() ? engine::DefaultDataFolder() : std::filesystem::path(dataDir),
                                             engine::SqlitePrefsStore::Access::ReadOnly);
        for (const auto& entry : store.Entries()) {
            const EntryText text = TextOf(entry.value);
            const char* separator = text.value.find('\n') == std::string::npos ? " " : "\n";
            out << entry.key << " (" << text.kind << "):" << separator << text.value << '\n';
        }
        return 0;
    } catch (const engine::DataFolderError& error) {
        errors << "gatefall prefs dump: " << error.what() << '\n';
        return 2;
    }
}
