#include "engine/platform/PluralRules.h"

#include <unicode/locid.h>
#include <unicode/plurrule.h>

#include <map>
#include <memory>

namespace engine {

std::string PluralRules::Category(double count) {
    // One set of rules per culture, made on first use: making them reads ICU's data.
    static std::map<std::string, std::unique_ptr<icu::PluralRules>> rules;
    const icu::Locale& locale = icu::Locale::getDefault();
    auto& slot = rules[locale.getName()];
    if (!slot) {
        UErrorCode status = U_ZERO_ERROR;
        slot.reset(icu::PluralRules::forLocale(locale, status));
        if (U_FAILURE(status)) slot.reset();
    }
    if (!slot) return "other";
    std::string out;
    slot->select(count).toUTF8String(out);
    return out;
}

}  // namespace engine
