#pragma once
// The culture numbers and money amounts are written in (the platform's number format: ICU on the
// desktop, the browser's own in a browser). The game sets it at start-up from the device's
// preferred locale; tests set it for one case with Culture::Scope.
#include <string>
#include <string_view>

namespace Quarn::Utils {

class Culture {
public:
    Culture() = delete;

    // The current culture's name, e.g. "de_DE".
    static std::string CurrentName();
    // Accepts "de_DE" and "de-DE". A name that is no culture name, or whose language has no number
    // formats, is refused with a warning and the current culture stays; the result says
    // whether the culture changed.
    static bool SetCurrent(std::string_view name);

    // Sets a culture for its own lifetime and restores the one before.
    class Scope {
    public:
        explicit Scope(std::string_view name);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::string previous_;
    };
};

}  // namespace Quarn::Utils
