#pragma once
// Reads one translation table and merges tables into one set of languages.
//
// A table is UTF-8 text. Lines are split at line feeds; empty lines are dropped. The first line
// is the header: its cells, split at tabs, are the key column's title (ignored) and one language
// name per further cell. Every further line is a row: its first cell is the key, cell k + 1 the
// text of language k; a short row leaves the remaining languages without the key and extra cells
// are ignored. Cells are trimmed (which also drops the carriage return of a Windows line end), and
// in a text a backslash followed by "n" becomes a line feed. A text read as a list is a JSON array
// of strings.
//
// What a designer can get wrong is reported, never thrown: the rows that can be read load, and the
// table's problems come back with their line numbers for one warning that names the file.
#include "game/localization/Language.h"

#include <string>
#include <string_view>
#include <vector>

namespace Localization::Internal {

struct ParsedTable {
    // Header order; empty when the header names no language.
    std::vector<Language> languages;
    // "line 7: the key \"Play\" is repeated (line 3 is kept)", in line order.
    std::vector<std::string> problems;
};

class LocalizationParser {
public:
    static constexpr std::string_view Separator = "\t";

    static ParsedTable Parse(std::string_view text);

    // Keeps, in their order, the languages of `merged` that `table` also has, and copies the
    // table's texts into them over texts of the same key. Languages the table lacks disappear.
    static void Merge(std::vector<Language>& merged, const std::vector<Language>& table);
};

}  // namespace Localization::Internal
