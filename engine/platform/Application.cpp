#include "engine/platform/Application.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

std::string& VersionText() {
    static std::string version = "0.0.0";
    return version;
}

std::shared_ptr<UrlOpener>& Opener() {
    static std::shared_ptr<UrlOpener> opener;
    return opener;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return p == std::tolower(static_cast<unsigned char>(t)); });
}

}  // namespace

const std::string& Application::Version() { return VersionText(); }

void Application::SetVersion(std::string version) { VersionText() = std::move(version); }

bool Application::IsOpenable(std::string_view url) {
    // A scheme with nothing after it opens nothing useful either.
    if (StartsWithNoCase(url, "https:")) return url.size() > 6;
    if (StartsWithNoCase(url, "mailto:")) return url.size() > 7;
    return false;
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenable(url)) {
        Log::Warning("[Application] Not opening \"{}\": only https: and mailto: addresses are opened.", url);
        return false;
    }
    const std::string address(url);
    if (!Opener()) {
        Log::Warning("[Application] Cannot open \"{}\": nothing opens addresses here (no window).", address);
        return false;
    }
    std::string why;
    if (Opener()->Open(address, why)) return true;
    Log::Warning("[Application] Cannot open \"{}\": {}", address, why.empty() ? "the system refused it" : why);
    return false;
}

void Application::SetUrlOpener(std::shared_ptr<UrlOpener> opener) { Opener() = std::move(opener); }

}  // namespace engine
