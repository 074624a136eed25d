#pragma once
// Opens addresses through SDL: the default browser, or the mail program for mailto:.
#include "engine/platform/UrlOpener.h"

namespace engine {

class SdlUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& url, std::string& why) override;
};

}  // namespace engine
