#pragma once
// What the game asks of the application around it: its name, identifier and version, and opening
// an address.
//
//   engine::Application::OpenURL("https://gatefall.example.com/privacy");
//
// Only https: and mailto: addresses are opened; anything else (http:, file:, a custom app
// scheme, a typo) is refused with one warning, so designer data can never make the game run a
// program or leave the player on an unencrypted page. Without a system opener (headless runs,
// tests) or when the system cannot open it, one line says so and the game goes on.
#include "engine/platform/UrlOpener.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Application {
public:
    // The game's version text, e.g. "0.3.0"; set by the app at start.
    static const std::string& Version();
    static void SetVersion(std::string version);
    // The name the player sees, "Gatefall".
    static const std::string& ProductName();
    // The identifier the stores know the game by, "com.ostra.gatefall".
    static const std::string& PackageIdentifier();
    // The game's page in the store of this platform: the store app's own address on a phone that
    // has one (Android), the https form of the same page everywhere else.
    static std::string StorePageUrl();
    // Text escaped for a query string: letters, digits and "-_.*" stay, a space becomes "+" and
    // every other byte a %XX sequence (upper-case hex).
    static std::string EscapeQueryText(std::string_view text);

    // True when the address was handed to the opener and it accepted it.
    static bool OpenURL(std::string_view url);
    // Whether OpenURL would hand this address on at all (https: or mailto:, any letter case).
    static bool IsOpenable(std::string_view url);
    // Null: there is nothing that opens addresses.
    static void SetUrlOpener(std::shared_ptr<UrlOpener> opener);
    // Told every address OpenURL hands to the opener (the event trace shows them); one at a time,
    // an empty one stops the telling.
    static void SetOpenObserver(std::function<void(const std::string& url)> observer);
};

}  // namespace engine
