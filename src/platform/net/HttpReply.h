// What an HTTP request gives back on the main thread: a text body or a decoded picture.
#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"

namespace plat {

struct HttpReply {
    bool ok = false;    // transfer complete and status 2xx, within the size cap
    long status = 0;    // HTTP status of the last response, 0 when none arrived
    std::string body;   // the reply bytes (empty on failure)
    std::string error;  // why it failed
};

struct PictureLimits {
    int maxWidth = 2048;
    int maxHeight = 2048;
    std::size_t maxBytes = 1024 * 1024;
};

struct PictureReply {
    bool ok = false;
    long status = 0;
    BitmapPtr bitmap;  // the decoded picture, when ok (Texture::fromBitmap shows it)
    std::string error;
};

}  // namespace plat
