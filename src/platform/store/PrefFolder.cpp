/*
 * Asks SDL for the per-user folder and returns it as a string, or "" after tracing SDL's error.
 * SDL allocates the path, so it is copied before SDL_free.
 */
#include "platform/store/PrefFolder.h"

#include <SDL.h>

#include "platform/app/Trace.h"
#include "platform/store/AtomicFile.h"

namespace plat {

std::string PrefFolder::get(const std::string& organisation, const std::string& application) {
    char* raw = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (!raw) {
        trace(std::string("no user data folder: ") + SDL_GetError());
        return "";
    }
    std::string folder(raw);
    SDL_free(raw);
    AtomicFile::ensureFolder(folder);
    return folder;
}

}  // namespace plat
