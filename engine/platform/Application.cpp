/*
 * Keeps the application's version, URL opener and open observer in function-local statics, each
 * created on first use. OpenURL passes an address through the scheme check, then to the opener,
 * and tells the observer last; a refusal at any stage logs one warning and returns false.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/platform/AppPlatform.h"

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

std::function<void(const std::string&)>& OpenObserver() {
    static std::function<void(const std::string&)> observer;
    return observer;
}

// Only text is lowered, so prefix must be given in lower case: "HTTPS:" matches "https:", but a
// prefix of "HTTPS:" would match nothing.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return p == std::tolower(static_cast<unsigned char>(t)); });
}

}  // namespace

const std::string& Application::Version() { return VersionText(); }

void Application::SetVersion(std::string version) { VersionText() = std::move(version); }

const std::string& Application::ProductName() {
    static const std::string name = "Gatefall";
    return name;
}

const std::string& Application::PackageIdentifier() {
    static const std::string id = "com.ostra.gatefall";
    return id;
}

std::string Application::StorePageUrl() {
    if (AppPlatform::Current() == RuntimePlatform::Android) return "market://details?id=" + PackageIdentifier();
    return "https://play.google.com/store/apps/details?id=" + PackageIdentifier();
}

// Works byte by byte, so a UTF-8 letter of two bytes becomes two escapes: "a b/é" gives
// "a+b%2F%C3%A9".
std::string Application::EscapeQueryText(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative, and shifting c itself would index
        // outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '*') {
            out += c;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

bool Application::IsOpenable(std::string_view url) {
    // A scheme with nothing after it opens nothing useful either.
    if (StartsWithNoCase(url, "https:")) return url.size() > 6;
    // "mailto:" is 7 characters long, so at least one more must follow it.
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
    // The observer hears of an address only after the opener has accepted it; a failed open
    // reaches the log alone.
    if (Opener()->Open(address, why)) {
        if (OpenObserver()) OpenObserver()(address);
        return true;
    }
    // An opener may fail without filling in why, and the warning still needs a reason to show.
    Log::Warning("[Application] Cannot open \"{}\": {}", address, why.empty() ? "the system refused it" : why);
    return false;
}

void Application::SetUrlOpener(std::shared_ptr<UrlOpener> opener) { Opener() = std::move(opener); }

void Application::SetOpenObserver(std::function<void(const std::string& url)> observer) {
    OpenObserver() = std::move(observer);
}

}  // namespace engine
