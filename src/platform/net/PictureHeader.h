// Recognises PNG and JPEG bytes, walks their whole structure without decoding, reads their size.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

class PictureHeader {
public:
    enum class Format { Unknown, Png, Jpeg };
    struct Info {
        Format format = Format::Unknown;
        int width = 0;  // 0 when the header does not say
        int height = 0;
        // Empty when the structure is sound: for PNG every chunk lies inside the bytes (with a
        // matching CRC, which the decoder then need not check again), IHDR first, IDAT present, IEND last; for JPEG every segment lies inside
        // the bytes, one frame header comes before the first scan, at most kMaxJpegScans scans,
        // and the end marker is there. Otherwise what is wrong. The size is read even then.
        std::string problem;
    };

    static Info inspect(std::string_view bytes);

    // Each scan makes the decoder pass over the whole picture again.
    static constexpr int kMaxJpegScans = 64;
};

}  // namespace plat
