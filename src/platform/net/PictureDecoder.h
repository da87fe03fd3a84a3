// The one way pictures become pixels: PNG or JPEG only, structure and size checked before decoding.
#pragma once
#include <string>
#include <string_view>

#include "platform/display/PackedBitmap.h"
#include "platform/net/HttpReply.h"

namespace plat {

class PictureDecoder {
public:
    // A picture decoded straight into run-length coded form.
    struct Packed {
        PackedBitmapPtr bitmap;  // when decoded
        std::string error;       // otherwise why not
    };

    // Fills `bitmap` on success; otherwise ok stays false and `error` says why. The bytes
    // reach the image decoder only when they are within the byte cap, their whole structure
    // is sound (PictureHeader) and they declare a size within the limits. The decoding does no
    // more work than the picture's rows need.
    static PictureReply decode(std::string_view bytes, const PictureLimits& limits);
    // The same for a file, read whole into memory when it is within the byte cap; a failure
    // names the file.
    static PictureReply decodeFile(const std::string& path, const PictureLimits& limits);
    // The same checks, the pixels coded as they decode: a PNG is never held whole.
    static Packed decodePacked(std::string_view bytes, const PictureLimits& limits);
    static Packed decodeFilePacked(const std::string& path, const PictureLimits& limits);
    // Whether a file would pass the checks before decoding (its chunks' CRCs included), without
    // decoding it: empty when it would, otherwise why not (without the file's name).
    static std::string checkFile(const std::string& path, const PictureLimits& limits);

    // The limits of the pictures that come with the game (sheets, splash, advert card).
    static constexpr PictureLimits kFileLimits{4096, 4096, 16 * 1024 * 1024};
};

}  // namespace plat
