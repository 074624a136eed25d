/*
 * Maps SDL's top locale to a language name, or kUnknown without a list.
 */
#include "engine/platform/SdlLocaleProvider.h"

#include "engine/platform/LanguageNames.h"

#include <SDL2/SDL_locale.h>
#include <SDL2/SDL_stdinc.h>

namespace engine {

std::string SdlLocaleProvider::SystemLanguage() const {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return std::string(LanguageNames::kUnknown);
    const SDL_Locale& first = locales[0];
    std::string name(LanguageNames::FromLocale(first.language ? first.language : "", first.country ? first.country : ""));
    // Freed only once name is built, because first and its strings live in this block.
    SDL_free(locales);
    return name;
}

}  // namespace engine
