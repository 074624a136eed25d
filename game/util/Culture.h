#pragma once
// The culture numbers and money amounts are written in (ICU's default locale). The game sets it
// at start-up from the device's preferred locale; tests set it for one case with Culture::Scope.
#include <string>
#include <string_view>

namespace Quarn::Utils {

class Culture {
public:
    Culture() = delete;

    // ICU's name of the current culture, e.g. "de_DE".
    static std::string CurrentName();
    // Accepts "de_DE" and "de-DE". A name that is no culture name, or whose language ICU has no
    // formats for, is refused with a warning and the current culture stays; the result says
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

private:
    static bool Apply(const std::string& id, std::string_view asked);
};

}  // namespace Quarn::Utils
