#pragma once
// The device's language, named as the translation tables' headers name languages ("German",
// "Russian", "ChineseSimplified", or "Unknown"). The desktop build asks SDL; the browser build
// and the --language option put their own provider in place.
#include <memory>
#include <string>

namespace engine {

class LocaleProvider {
public:
    virtual ~LocaleProvider() = default;
    virtual std::string SystemLanguage() const = 0;

    // The provider in use: SDL's preferred locales unless another was put in place.
    static const LocaleProvider& Current();
    // nullptr goes back to SDL's.
    static void Use(std::shared_ptr<const LocaleProvider> provider);
};

}  // namespace engine
