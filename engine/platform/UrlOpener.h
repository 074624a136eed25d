#pragma once
// Who opens an address for the game: the build's own opener (SystemUrlOpener), or a
// test's recorder. Application::OpenURL decides what may be opened and reports failures.
#include <string>

namespace engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Hands the address to the system; false, with the reason in `why`, when it could not.
    virtual bool Open(const std::string& url, std::string& why) = 0;
};

}  // namespace engine
