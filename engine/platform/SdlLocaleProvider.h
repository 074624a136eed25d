#pragma once
// The device language from SDL's preferred locales (on Linux: LANG, then LANGUAGE): the first
// one the player prefers, by its language and country. SDL needs no start-up for this.
#include "engine/platform/LocaleProvider.h"

namespace engine {

class SdlLocaleProvider final : public LocaleProvider {
public:
    std::string SystemLanguage() const override;
};

}  // namespace engine
