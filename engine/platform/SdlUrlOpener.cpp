/*
 * Hands SDL's error text back through why, which stays untouched on success.
 */
#include "engine/platform/SdlUrlOpener.h"

#include <SDL2/SDL.h>

namespace engine {

bool SdlUrlOpener::Open(const std::string& url, std::string& why) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    why = SDL_GetError();
    return false;
}

}  // namespace engine
