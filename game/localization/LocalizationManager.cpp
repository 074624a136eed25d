#include "game/localization/LocalizationManager.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/platform/LateFiles.h"
#include "engine/platform/LocaleProvider.h"
#include "engine/render/Utf8.h"
#include "engine/ui/UIFonts.h"
#include "game/events/ServiceEvents.h"
#include "game/localization/LocalizationParser.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <set>

using Localization::Internal::Language;
using Localization::Internal::LocalizationParser;

namespace {

struct Table {
    std::string path;
    std::string name;  // what orders the tables: the file name without its extension
};

// Greatest name first; the path breaks ties so that the order never depends on the file system.
std::vector<Table> TablesInLoadOrder(const engine::AssetStore& store) {
    std::vector<Table> tables;
    for (std::string& path : store.List(std::string(LocalizationManager::ResourcesFolder), ".tsv")) {
        // Taken before the path is moved from below. stem() drops the folder and the extension, so
        // "localization/menu.tsv" is ordered as "menu".
        std::string name = std::filesystem::path(path).stem().string();
        tables.push_back({std::move(path), std::move(name)});
    }
    // A later merge overwrites earlier texts, so descending order lets the smallest name win: "a"
    // and "b" load as b, then a, and a's text for a shared key stays.
    std::sort(tables.begin(), tables.end(),
              [](const Table& a, const Table& b) { return a.name != b.name ? a.name > b.name : a.path > b.path; });
    return tables;
}

std::string Names(const std::vector<Language>& languages) {
    std::string out;
    for (const Language& language : languages) out += (out.empty() ? "" : ", ") + language.Name;
    return out;
}

void WarnProblems(const std::string& path, const std::vector<std::string>& problems) {
    if (problems.empty()) return;
    std::string all;
    for (const std::string& problem : problems) all += (all.empty() ? "" : "; ") + problem;
    engine::Log::Warning("[LocalizationManager] {}: {}", path, all);
}

// The tables of the store merged into one set of languages; empty when no table could be used
// or when the tables share no language.
std::vector<Language> LoadTables(const engine::AssetStore* store) {
    std::vector<Language> merged;
    if (!store) return merged;
    // Merge keeps only languages already in the set, so merging into the empty starting set would
    // keep none. The first usable table is therefore taken over whole.
    bool first = true;
    for (const Table& table : TablesInLoadOrder(*store)) {
        std::string text;
        try {
            text = store->ReadText(table.path);
        } catch (const engine::ContentError& error) {
            engine::Log::Warning("[LocalizationManager] {}", error.what());
            // An unreadable table costs only itself. Only ContentError is caught here; another
            // exception would leave the function.
            continue;
        }
        auto parsed = LocalizationParser::Parse(text);
        WarnProblems(table.path, parsed.problems);
        // A broken header would wipe every language out of the merge; the table is left out instead.
        if (parsed.languages.empty()) continue;
        if (first) {
            merged = std::move(parsed.languages);
            first = false;
            continue;
        }
        // Merge drops the languages that are not shared, so their names are collected beforehand
        // for the warning.
        const std::string before = Names(merged);
        LocalizationParser::Merge(merged, parsed.languages);
        if (merged.empty()) {
            engine::Log::Warning("[LocalizationManager] {}: its languages ({}) share none with the tables before it "
                                 "({}), so every text shows its key; give every table the same language columns",
                                 table.path, Names(parsed.languages), before);
            // No later table could bring a language back, so the remaining ones are not read.
            return merged;
        }
    }
    return merged;
}

// Every text of the language, one after the other: what its fonts must draw.
std::string AllTexts(const Language& language) {
    std::string all;
    for (const auto& [key, text] : language.Terms) all += text;
    return all;
}

}  // namespace

void LocalizationManager::TryInitialize() {
    if (isInitialized) return;
    languages = LoadTables(engine::AssetStore::Current());
    // Without a usable table there is one nameless language without texts: every lookup gives its key.
    if (languages.empty()) languages.push_back(Language{});
    for (const Language& language : languages) engine::Log::Info("Language: " + language.Name);
    const std::string device = engine::LocaleProvider::Current().SystemLanguage();
    const auto match = std::find_if(languages.begin(), languages.end(), [&](const Language& l) { return l.Name == device; });
    currentLanguage = match == languages.end() ? 0 : static_cast<size_t>(match - languages.begin());
    if (currentLanguage != 0 && !Readable(languages[currentLanguage])) {
        const size_t device = currentLanguage;
        currentLanguage = 0;
        if (!WaitForFonts(device))
            engine::Log::Warning("[LocalizationManager] {} needs a font for its script that is not there; {} stands in",
                                 languages[device].Name, languages.front().Name);
    }
    isInitialized = true;
}

bool LocalizationManager::WaitForFonts(size_t index) {
    const std::vector<std::string> coming = engine::UIFonts::FetchComing(engine::FontStyle::Body, AllTexts(languages[index]));
    if (coming.empty()) return false;
    waitingFor = index;
    engine::Log::Info("[LocalizationManager] {} waits for its script's font; {} stands in until it comes", languages[index].Name,
                      languages[currentLanguage].Name);
    for (const std::string& font : coming) {
        engine::LateFiles::WhenHere(font, [index, tables = tablesLoaded] {
            // The language chosen since, or other tables, or another script's font than its own.
            if (tables != tablesLoaded || waitingFor != index || !Readable(languages[index])) return;
            SetLanguage(static_cast<int32_t>(index));
        });
    }
    return true;
}

bool LocalizationManager::Readable(const Localization::Internal::Language& language) {
    const std::string all = AllTexts(language);
    const std::vector<uint32_t> characters = engine::Utf8::Decode(all);
    const std::set<uint32_t> distinct(characters.begin(), characters.end());
    // A stray character without a font shows as a box and is reported; a script without one is unreadable.
    return engine::UIFonts::Missing(engine::FontStyle::Body, all).size() * 2 <= distinct.size();
}

std::string LocalizationManager::Localize(const std::string& key) {
    TryInitialize();
    const auto& terms = languages[currentLanguage].Terms;
    const auto found = terms.find(key);
    return found == terms.end() || found->second.empty() ? key : found->second;
}

std::vector<std::string> LocalizationManager::LocalizeArray(const std::string& key) {
    // With exceptions turned off, a text that is not JSON gives a discarded value, which is no
    // array. ["A","B"] gives two entries; plain text, [] or ["A",1] gives the key alone, so the
    // result always has an entry to pick.
    const auto json = nlohmann::json::parse(Localize(key), nullptr, false);
    const bool strings = json.is_array() && !json.empty() &&
                         std::all_of(json.begin(), json.end(), [](const auto& item) { return item.is_string(); });
    if (!strings) return {key};
    return json.get<std::vector<std::string>>();
}

std::string LocalizationManager::GetCurrentLanguage() {
    TryInitialize();
    return languages[currentLanguage].Name;
}

bool LocalizationManager::IsRightToLeft() {
    const std::string current = GetCurrentLanguage();
    return current == "Arabic" || current == "Hebrew";
}

// The position of a name in this list is the index SetLanguage takes.
std::vector<std::string> LocalizationManager::GetSupportedLanguages() {
    TryInitialize();
    std::vector<std::string> names;
    for (const Language& language : languages) names.push_back(language.Name);
    return names;
}

void LocalizationManager::SetLanguage(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= languages.size()) {
        engine::Log::Warning("[LocalizationManager] there is no language {} (the tables have {}); the language stays {}",
                             index, languages.size(), isInitialized ? languages[currentLanguage].Name : "unloaded");
        return;
    }
    waitingFor.reset();
    // A language whose script's font is on its way becomes current when the font is here.
    if (!Readable(languages[static_cast<size_t>(index)]) && WaitForFonts(static_cast<size_t>(index))) return;
    currentLanguage = static_cast<size_t>(index);
    LocalizationChanged().Invoke();
}

void LocalizationManager::Reset() {
    ++tablesLoaded;
    waitingFor.reset();
    isInitialized = false;
    languages.clear();
    currentLanguage = 0;
}
