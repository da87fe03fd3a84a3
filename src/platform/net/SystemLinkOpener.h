// Opens a checked address with the desktop's handler (SDL_OpenURL: no shell involved).
#pragma once
#include "platform/net/LinkOpener.h"

namespace plat {

class SystemLinkOpener : public LinkOpener {
protected:
    bool launch(const std::string& url) override;
};

}  // namespace plat
