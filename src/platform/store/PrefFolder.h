// The per-user data folder of the app (SDL_GetPrefPath), where the stores keep their files.
#pragma once
#include <string>

namespace plat {

class PrefFolder {
public:
    // The folder for (organisation, application), created if need be; "" when there is none.
    static std::string get(const std::string& organisation, const std::string& application);
};

}  // namespace plat
