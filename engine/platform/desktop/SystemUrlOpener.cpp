/*
 * Logs the address and always reports success, leaving the reason string untouched.
 */
#include "engine/platform/SystemUrlOpener.h"

#include "engine/core/Log.h"

namespace engine {

bool SystemUrlOpener::Open(const std::string& url, std::string&) {
    Log::Info("[Application] Would open {}", url);
    return true;
}

}  // namespace engine
