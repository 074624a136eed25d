#pragma once
// Numbers and money amounts as a culture writes them: ICU on the desktop, the browser's own Intl
// in the browser (where ICU's data would be most of the download). One current culture for the
// whole game.
#include <string>
#include <string_view>

namespace engine {

class NumberFormat {
public:
    NumberFormat() = delete;

    // The current culture's name, e.g. "de_DE".
    static std::string CurrentCulture();
    // Accepts "de_DE" and "de-DE". A name that is no culture name, or whose language has no number
    // formats here, is refused with a warning naming it and the culture stays; the result says
    // whether the culture changed.
    static bool SetCulture(std::string_view name);
    // Makes a name given by CurrentCulture current again (even the root culture, which SetCulture
    // would not accept by name).
    static void RestoreCulture(const std::string& name);

    // `value` with exactly `digits` decimals and the culture's group separators, its last digit
    // rounded as people do by hand (halves away from zero), no minus sign on a value that rounds
    // to zero. A float is taken as the shortest decimal that reads back as it (0.35f is 0.35).
    static std::string Fixed(float value, int digits);
    static std::string Fixed(double value, int digits);
    // The amount in the currency (an ISO code, any case), written as the first culture whose region
    // pays in it writes it; for a code no region pays in, Fixed(amount, 2) in the current culture.
    static std::string Currency(double amount, std::string_view isoCurrencyCode);
};

}  // namespace engine
