// What an HTTP request gives back on the main thread: a text body or a decoded picture.
#pragma once
#include <SDL.h>

#include <cstddef>
#include <memory>
#include <string>

namespace plat {

struct HttpReply {
    bool ok = false;      // transfer complete and status 2xx, within the size cap
    long status = 0;      // HTTP status of the last response, 0 when none arrived
    std::string body;     // the reply bytes (empty on failure)
    std::string error;    // why it failed
};

struct PictureLimits {
    int maxWidth = 2048;
    int maxHeight = 2048;
    std::size_t maxBytes = 1024 * 1024;
};

struct PictureReply {
    bool ok = false;
    long status = 0;
    std::shared_ptr<SDL_Surface> picture;  // RGBA32 pixels, when ok
    std::string error;
};

}  // namespace plat
