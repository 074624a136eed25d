#include "engine/platform/SystemUrlOpener.h"

#include <emscripten.h>

namespace engine {
namespace {
// A new tab, so that the game's page stays where the player left it; a mailto: address goes to
// the mail program the browser knows. False when the browser blocked the tab (a pop-up blocker
// answers null for an address that is not mailto:).
EM_JS(int, GfOpenInNewTab, (const char* url), {
    const address = UTF8ToString(url);
    const opened = window.open(address, "_blank");
    if (opened) opened.opener = null;
    return opened || address.toLowerCase().startsWith("mailto:") ? 1 : 0;
});
}  // namespace

bool SystemUrlOpener::Open(const std::string& url, std::string& why) {
    if (GfOpenInNewTab(url.c_str()) != 0) return true;
    why = "the browser blocked the new tab";
    return false;
}

}  // namespace engine
