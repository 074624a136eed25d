#pragma once
// Which plural form a count takes in the current culture's language (NumberFormat's culture):
// ICU's plural rules on the desktop, the browser's Intl.PluralRules in the browser. English has
// "one" and "other"; Russian "one" (1, 21), "few" (2–4, 22) and "many" (5–20, 25); Japanese only
// "other".
#include <string>

namespace engine {

class PluralRules {
public:
    PluralRules() = delete;

    // One of "zero", "one", "two", "few", "many", "other".
    static std::string Category(double count);
};

}  // namespace engine
