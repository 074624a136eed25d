/*
 * Turns a table's text into languages with their texts in one pass over its lines. The header is
 * read first, because it gives the map from cell position to language slot by which the cells of
 * later rows are stored. Problems are collected beside the languages, so a bad row or cell leaves
 * the others in place. The pieces are views into the caller's text until they are stored as
 * strings. Merge is a separate step that folds one parsed table into the languages gathered so
 * far.
 */
#include "game/localization/LocalizationParser.h"

#include "game/util/TextFormat.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <optional>

namespace Localization::Internal {
namespace {

struct Line {
    int number;  // 1-based, as an editor shows it
    std::string_view text;
};

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Gives at least one cell, even for a line without a tab, so callers may take front() unasked. A
// tab at the end adds an empty last cell.
std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    for (size_t start = 0;;) {
        const size_t tab = line.find(LocalizationParser::Separator, start);
        cells.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return cells;
        start = tab + LocalizationParser::Separator.size();
    }
}

// Lines with something on them; a line of only a carriage return (a blank line of a Windows
// file) counts as empty too.
std::vector<Line> NonEmptyLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        ++number;
        const std::string_view line = text.substr(start, end - start);
        if (!Trim(line).empty()) lines.push_back({number, line});
        start = end + 1;
    }
    return lines;
}

// Only a backslash followed by "n" is changed; a backslash before another character, or at the
// very end, stays as written.
std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The look at the first character spares ordinary texts the parse. With exceptions switched off,
// broken JSON comes back as a discarded value, which is no array, so it does not count as an empty
// list.
bool IsEmptyList(const std::string& text) {
    if (text.empty() || text.front() != '[') return false;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    return json.is_array() && json.empty();
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Header cells to language slots: a column without a name or with a name already taken has none.
std::vector<std::optional<size_t>> ReadHeader(const Line& header, ParsedTable& table) {
    const auto cells = SplitCells(header.text);
    const std::string at = "line " + std::to_string(header.number) + ": ";
    // Indexed like the cells of a row; entry 0, the key column, stays unset. For the header cells
    // key, English, (blank), French the entries are unset, 0, unset, 1, so a row's cell 3 goes to
    // languages[1].
    std::vector<std::optional<size_t>> columns(cells.size());
    for (size_t cell = 1; cell < cells.size(); ++cell) {
        const std::string_view name = Trim(cells[cell]);
        const auto same = std::find_if(table.languages.begin(), table.languages.end(),
                                       [&](const Language& l) { return l.Name == name; });
        if (name.empty()) {
            table.problems.push_back(at + "header column " + std::to_string(cell + 1) +
                                     " names no language; its texts are left out");
        } else if (same != table.languages.end()) {
            table.problems.push_back(at + "the language " + Quoted(name) + " is named twice; column " +
                                     std::to_string(cell + 1) + " is left out");
        } else {
            columns[cell] = table.languages.size();
            table.languages.push_back({std::string(name), {}});
        }
    }
    if (table.languages.empty())
        table.problems.push_back(at + "the header names no language (key title, then one language name a "
                                 "column, separated by tabs)");
    return columns;
}

}  // namespace

ParsedTable LocalizationParser::Parse(std::string_view text) {
    ParsedTable table;
    const std::vector<Line> lines = NonEmptyLines(text);
    if (lines.empty()) {
        table.problems.push_back("the table is empty");
        return table;
    }
    const auto columns = ReadHeader(lines.front(), table);
    if (table.languages.empty()) return table;

    std::map<std::string, int, std::less<>> keyLines;
    for (size_t i = 1; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const std::string at = "line " + std::to_string(line.number) + ": ";
        const auto cells = SplitCells(line.text);
        const std::string key(Trim(cells.front()));
        if (key.empty()) {
            table.problems.push_back(at + "the row has no key; it is left out");
            continue;
        }
        if (const auto seen = keyLines.find(key); seen != keyLines.end()) {
            table.problems.push_back(at + "the key " + Quoted(key) + " is repeated; line " +
                                     std::to_string(seen->second) + " is kept");
            continue;
        }
        // The key is claimed before its texts are looked at, so a later row with the same key is
        // left out even when this one gave no text.
        keyLines.emplace(key, line.number);
        if (cells.size() == 1)
            table.problems.push_back(at + "the row " + Quoted(key) + " has no tab after its key, so no text");
        if (cells.size() > columns.size())
            table.problems.push_back(at + "the row " + Quoted(key) + " has more cells than the header has "
                                     "columns (a tab inside a text?); the extra cells are left out");
        // With four header columns, a row of two cells fills only cell 1, and a row of six stops
        // after cell 3.
        for (size_t cell = 1; cell < std::min(cells.size(), columns.size()); ++cell) {
            if (!columns[cell]) continue;
            Language& language = table.languages[*columns[cell]];
            // Trimmed before unescaping, so that a line feed written as backslash and "n" at
            // either end of a text survives. An empty cell is stored as an empty text, while a
            // cell the row lacks stores nothing.
            std::string translated = Unescape(Trim(cells[cell]));
            if (IsEmptyList(translated)) {
                // A caller picking one entry of the list would have none to pick.
                table.problems.push_back(at + "the " + language.Name + " text of " + Quoted(key) +
                                         " is an empty list; the key is shown instead");
                continue;
            }
            if (const auto unsafe = TextFormat::CheckBounds(translated))
                table.problems.push_back(at + "the " + language.Name + " text of " + Quoted(key) + " asks for " + *unsafe +
                                         "; it is shown as it is");
            language.Terms.emplace(key, std::move(translated));
        }
    }
    return table;
}

// The table merged last wins, and keys it lacks keep their earlier text. Merging {French, German}
// into {English, French} leaves French alone. No language is ever added here, so merging into an
// empty list leaves it empty: the first table has to be the starting list.
void LocalizationParser::Merge(std::vector<Language>& merged, const std::vector<Language>& table) {
    std::vector<Language> kept;
    for (Language& language : merged) {
        const auto same = std::find_if(table.begin(), table.end(), [&](const Language& l) { return l.Name == language.Name; });
        if (same == table.end()) continue;
        for (const auto& [key, text] : same->Terms) language.Terms[key] = text;
        kept.push_back(std::move(language));
    }
    merged = std::move(kept);
}

}  // namespace Localization::Internal
