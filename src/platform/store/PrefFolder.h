// The per-user data folder of the app, where the stores keep their files: the folder the media
// layer's own choice (SDL_GetPrefPath) names, except that an empty or relative XDG_DATA_HOME
// counts as unset instead of pointing at the file system's root.
#pragma once
#include <string>

namespace plat {

class PrefFolder {
public:
    // The folder for (organisation, application), created if need be; "" when there is none.
    static std::string get(const std::string& organisation, const std::string& application);

    // The folder's path, ending in '/', from XDG_DATA_HOME and the home folder (either null when
    // unset): "<data>/[<organisation>/]<application>/", where <data> is XDG_DATA_HOME when it is
    // an absolute path and "<home>/.local/share" otherwise. "" when neither is usable.
    static std::string pathFor(const std::string& organisation, const std::string& application, const char* xdgDataHome,
                               const char* home);
};

}  // namespace plat
