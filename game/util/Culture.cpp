#include "game/util/Culture.h"

#include "engine/core/Log.h"

#include <unicode/locid.h>

#include <algorithm>
#include <cstring>

namespace Quarn::Utils {

namespace {

// Whether ICU has number and currency data for the language; otherwise it would quietly fall
// back to its root format, which no player reads.
bool HasCultureData(const icu::Locale& locale) {
    int32_t count = 0;
    const icu::Locale* known = icu::Locale::getAvailableLocales(count);
    return std::any_of(known, known + count,
                       [&](const icu::Locale& k) { return std::strcmp(k.getLanguage(), locale.getLanguage()) == 0; });
}

}  // namespace

std::string Culture::CurrentName() { return icu::Locale::getDefault().getName(); }

bool Culture::SetCurrent(std::string_view name) {
    std::string tag(name);
    std::ranges::replace(tag, '_', '-');
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
    if (tag.empty() || U_FAILURE(status)) {
        engine::Log::Warning("[Culture] \"{}\" is not a culture name such as \"de_DE\"; keeping \"{}\"", name,
                             CurrentName());
        return false;
    }
    if (!HasCultureData(locale)) {
        engine::Log::Warning("[Culture] no number formats for the language of \"{}\"; keeping \"{}\"", name,
                             CurrentName());
        return false;
    }
    return Apply(locale.getName(), name);
}

bool Culture::Apply(const std::string& id, std::string_view asked) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale(id.c_str()), status);
    if (U_FAILURE(status)) {
        engine::Log::Warning("[Culture] ICU refused \"{}\" ({}); keeping \"{}\"", asked, u_errorName(status),
                             CurrentName());
        return false;
    }
    return true;
}

Culture::Scope::Scope(std::string_view name) : previous_(CurrentName()) { SetCurrent(name); }

// Restores whatever was current, even the root culture that SetCurrent would not accept by name.
Culture::Scope::~Scope() { Apply(previous_, previous_); }

}  // namespace Quarn::Utils
