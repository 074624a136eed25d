/*
 * Asks the browser's Intl.PluralRules for the plural category of a count in the current culture.
 */
#include "engine/platform/PluralRules.h"

#include "engine/platform/NumberFormat.h"

#include <emscripten.h>

#include <cstdlib>

namespace engine {
namespace {

EM_JS(char*, GfIntlPlural, (const char* culture, double count), {
    let category = "other";
    try {
        // Intl expects hyphens, so "pt_BR" becomes "pt-BR"; a tag it rejects throws, and "other"
        // stands.
        category = new Intl.PluralRules(UTF8ToString(culture).replace(/_/g, "-")).select(count);
    } catch (e) {
    }
    const size = lengthBytesUTF8(category) + 1;
    const out = _malloc(size);
    stringToUTF8(category, out, size);
    return out;
});

}  // namespace

std::string PluralRules::Category(double count) {
    char* category = GfIntlPlural(NumberFormat::CurrentCulture().c_str(), count);
    std::string out(category);
    // The script allocated this buffer with _malloc, so it is freed once copied.
    std::free(category);
    return out;
}

}  // namespace engine
