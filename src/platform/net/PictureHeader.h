// Recognises PNG and JPEG bytes and reads the size they declare, without decoding them.
#pragma once
#include <string>

namespace plat {

class PictureHeader {
public:
    enum class Format { Unknown, Png, Jpeg };
    struct Info {
        Format format = Format::Unknown;
        int width = 0;   // 0 when the header does not say
        int height = 0;
    };

    static Info inspect(const std::string& bytes);
};

}  // namespace plat
