// The device language: locales mapped to the names translation tables use, SDL's preferred
// locales read from the environment, and a language chosen by hand.
#include "engine/platform/FixedLocaleProvider.h"
#include "engine/platform/LanguageNames.h"
#include "engine/platform/LocaleProvider.h"
#include "engine/platform/SdlLocaleProvider.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using engine::LanguageNames;

struct LocaleCase {
    const char* language;
    const char* country;
    const char* name;
};

class LocaleNames : public testing::TestWithParam<LocaleCase> {};

// An empty country stands for a locale that gives a language alone.
TEST_P(LocaleNames, MapToTableLanguageNames) {
    EXPECT_EQ(LanguageNames::FromLocale(GetParam().language, GetParam().country), GetParam().name);
}

// The rows fix the less plain rules: codes match in any case ("DE" with "de" is German), the
// country decides the script for "zh" (TW and HK traditional, CN simplified, none plain Chinese),
// the older code "iw" still gives Hebrew, and a language without a table name gives Unknown.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleNames,
    testing::Values(LocaleCase{"en", "US", "English"}, LocaleCase{"de", "AT", "German"}, LocaleCase{"es", "", "Spanish"},
                    LocaleCase{"ru", "RU", "Russian"}, LocaleCase{"DE", "de", "German"},
                    LocaleCase{"zh", "TW", "ChineseTraditional"}, LocaleCase{"zh", "HK", "ChineseTraditional"},
                    LocaleCase{"zh", "CN", "ChineseSimplified"}, LocaleCase{"zh", "", "Chinese"},
                    LocaleCase{"nb", "NO", "Norwegian"}, LocaleCase{"iw", "IL", "Hebrew"},
                    LocaleCase{"sr", "RS", "SerboCroatian"}, LocaleCase{"pt", "BR", "Portuguese"},
                    LocaleCase{"hu", "HU", "Hungarian"}, LocaleCase{"eo", "", "Unknown"}, LocaleCase{"", "", "Unknown"}),
    [](const auto& info) {
        // Test names must be unique and not hold empty parts that would hide a missing value, so
        // the codes are joined to the name: "es" with no country becomes Spanish_es_none.
        return std::string(info.param.name) + "_" + (*info.param.language ? info.param.language : "none") + "_" +
               (*info.param.country ? info.param.country : "none");
    });

// Ties the two functions together: a name that FromLocale can return but IsKnown refuses would be
// a device language whose table column is taken for a mistake.
TEST(LanguageNamesList, EveryMappedNameIsKnown) {
    for (const char* code : {"af", "eu", "be", "bg", "ca", "cs", "da", "nl", "en", "et", "fo", "fi", "fr", "de", "el", "he",
                             "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro", "ru", "sh", "sk", "sl", "es",
                             "sv", "th", "tr", "uk", "vi", "hu"}) {
        const auto name = LanguageNames::FromLocale(code, "");
        EXPECT_NE(name, LanguageNames::kUnknown) << code;
        EXPECT_TRUE(LanguageNames::IsKnown(name)) << name;
    }
    EXPECT_FALSE(LanguageNames::IsKnown("german")) << "names are compared exactly, as table headers are";
}

// Sets environment variables for one test and puts the old values back.
class Environment {
public:
    void Set(const char* name, const char* value) {
        // The old value is copied into a string before the change, because setenv and unsetenv may
        // make the pointer from getenv invalid. A null value removes the variable, which is not
        // the same as setting it to an empty text.
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~Environment() {
        // Undone from last to first, so that a variable set twice ends with its first value: with
        // LANG at A, then set to B and to C, the list holds A, B, and going backwards writes B and
        // then A.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

private:
    // An empty optional means that the variable did not exist and has to be removed again.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

struct EnvironmentCase {
    const char* name;
    const char* lang;
    const char* language;
    const char* expected;
};

class SdlLocales : public testing::TestWithParam<EnvironmentCase> {};

// All four variables are set or removed, so the settings of the machine that runs the test cannot
// change the result. The provider is made after that, and the old values return when the local
// object goes, also after a failed check.
TEST_P(SdlLocales, GiveTheFirstPreferredLanguage) {
    Environment environment;
    environment.Set("LC_ALL", nullptr);
    environment.Set("LC_MESSAGES", nullptr);
    environment.Set("LANG", GetParam().lang);
    environment.Set("LANGUAGE", GetParam().language);
    EXPECT_EQ(engine::SdlLocaleProvider().SystemLanguage(), GetParam().expected);
}

// The row with a LANGUAGE list and no LANG shows that the list alone is enough and that its first
// entry wins: "es_ES:en_US" gives Spanish, not English.
INSTANTIATE_TEST_SUITE_P(
    Environments, SdlLocales,
    testing::Values(EnvironmentCase{"GermanLang", "de_DE.UTF-8", nullptr, "German"},
                    EnvironmentCase{"RussianLang", "ru_RU.UTF-8", nullptr, "Russian"},
                    EnvironmentCase{"TaiwanChinese", "zh_TW.UTF-8", nullptr, "ChineseTraditional"},
                    EnvironmentCase{"LanguageListWithoutLang", nullptr, "es_ES:en_US", "Spanish"},
                    EnvironmentCase{"NothingSet", nullptr, nullptr, "Unknown"}),
    [](const auto& info) { return std::string(info.param.name); });

// The provider is shared by the whole process. The environment says German and the chosen provider
// Russian, so each answer shows which of the two gave it; passing null brings SDL's provider back
// and leaves no choice behind for later tests.
TEST(LocaleProviderChoice, AChosenLanguageStandsUntilItIsRemoved) {
    Environment environment;
    environment.Set("LANG", "de_DE.UTF-8");
    environment.Set("LANGUAGE", nullptr);
    environment.Set("LC_ALL", nullptr);
    engine::LocaleProvider::Use(std::make_shared<engine::FixedLocaleProvider>("Russian"));
    EXPECT_EQ(engine::LocaleProvider::Current().SystemLanguage(), "Russian");
    engine::LocaleProvider::Use(nullptr);
    EXPECT_EQ(engine::LocaleProvider::Current().SystemLanguage(), "German") << "SDL's again";
}

}  // namespace
