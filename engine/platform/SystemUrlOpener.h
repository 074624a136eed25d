#pragma once
// The opener of addresses of this build. On the desktop nothing leaves the game: it logs the
// address it would hand to a browser or mail program (and Application's observer traces it), so
// that a rating or a link pressed while testing is seen, not followed. In the browser it opens
// the address in a new tab.
#include "engine/platform/UrlOpener.h"

namespace engine {

class SystemUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& url, std::string& why) override;
};

}  // namespace engine
