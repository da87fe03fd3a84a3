// Turns downloaded bytes into pixels: PNG or JPEG only, size limits checked before decoding.
#pragma once
#include <string>

#include "platform/net/HttpReply.h"

namespace plat {

class PictureDecoder {
public:
    // Fills `picture` on success; otherwise ok stays false and `error` says why. The bytes
    // reach the image decoder only when their header names a size within the limits.
    static PictureReply decode(const std::string& bytes, const PictureLimits& limits);
};

}  // namespace plat
