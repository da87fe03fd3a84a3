/*
 * Works out the per-user data folder from the environment and creates it. `get` gathers
 * XDG_DATA_HOME and the home folder, `pathFor` turns them into a path without touching environment
 * or disk, and `get` then has the folder made. Both return an empty string on failure, which
 * callers must check for.
 */
#include "platform/store/PrefFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/app/Trace.h"
#include "platform/store/AtomicFile.h"

namespace plat {

namespace {

bool absolute(const char* path) { return path && path[0] == '/'; }

std::string withoutTrailingSlashes(std::string path) {
    while (!path.empty() && path.back() == '/') path.pop_back();
    return path;
}

// HOME, or the account's home folder when HOME is unset, empty or relative.
const char* homeFolder() {
    const char* home = std::getenv("HOME");
    if (absolute(home)) return home;
    const struct passwd* account = ::getpwuid(::getuid());
    // The result may point into storage that a later getpwuid call overwrites, so use it at once;
    // `pathFor` copies what it needs.
    return account ? account->pw_dir : nullptr;
}

}  // namespace

std::string PrefFolder::pathFor(const std::string& organisation, const std::string& application,
                                const char* xdgDataHome, const char* home) {
    std::string data;
    if (absolute(xdgDataHome))
        data = withoutTrailingSlashes(xdgDataHome);
    else if (absolute(home))
        data = withoutTrailingSlashes(home) + "/.local/share";
    else
        return "";
    // Trailing slashes are gone by now: "/data//" with "Org" and "App" gives "/data/Org/App/", and
    // a bare "/" gives "/Org/App/".
    std::string folder = data + "/";
    if (!organisation.empty()) folder += organisation + "/";
    return folder + application + "/";
}

std::string PrefFolder::get(const std::string& organisation, const std::string& application) {
    std::string folder = pathFor(organisation, application, std::getenv("XDG_DATA_HOME"), homeFolder());
    if (folder.empty()) {
        trace("no user data folder: neither XDG_DATA_HOME nor a home folder is set");
        return "";
    }
    if (!AtomicFile::ensureFolder(folder)) {
        trace("no user data folder: cannot create " + folder);
        return "";
    }
    return folder;
}

}  // namespace plat
