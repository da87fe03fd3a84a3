/*
 * Passes the address to SDL, where zero means the request was accepted, not that a page loaded.
 */
#include "platform/net/SystemLinkOpener.h"

#include <SDL.h>

#include "platform/app/Trace.h"

namespace plat {

bool SystemLinkOpener::launch(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        trace(std::string("link not opened: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace plat
