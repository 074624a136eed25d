#pragma once
// One language of the translation tables: its header name and its texts by key.
#include <string>
#include <unordered_map>

namespace Localization::Internal {

struct Language {
    // The column header, trimmed; compared with the device language's name.
    std::string Name;
    std::unordered_map<std::string, std::string> Terms;
};

}  // namespace Localization::Internal
