#pragma once
// A device language chosen by hand: the --language option, so that QA sees the game in any
// language the tables have without changing the machine's settings.
#include "engine/platform/LocaleProvider.h"

#include <string>

namespace engine {

class FixedLocaleProvider final : public LocaleProvider {
public:
    explicit FixedLocaleProvider(std::string language) : language_(std::move(language)) {}
    std::string SystemLanguage() const override { return language_; }

private:
    std::string language_;
};

}  // namespace engine
