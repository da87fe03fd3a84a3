/*
 * Tells the format from the leading bytes, then reads width and height at fixed offsets for PNG or
 * by walking the segments for JPEG. Data that is cut short or malformed keeps its format but
 * leaves both sizes at 0, which a caller must treat as unknown.
 */
#include "platform/net/PictureHeader.h"

#include <cstdint>
#include <cstring>

namespace plat {

namespace {

// The caller must ensure four bytes exist at this offset. Going through unsigned char stops bytes
// of 0x80 and above from being sign-extended.
std::uint32_t be32(const std::string& b, std::size_t at) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

unsigned be16(const std::string& b, std::size_t at) {
    return (static_cast<unsigned>(static_cast<unsigned char>(b[at])) << 8) |
           static_cast<unsigned>(static_cast<unsigned char>(b[at + 1]));
}

// A declared 0xFFFFFFFF becomes 2147483647 instead of a negative number, so it still compares as
// too large.
int clampDimension(std::uint32_t v) {
    return v > 0x7fffffffu ? 0x7fffffff : static_cast<int>(v);
}

PictureHeader::Info png(const std::string& b) {
    PictureHeader::Info info;
    info.format = PictureHeader::Format::Png;
    // Signature, then the first chunk, which must be IHDR: length, type, width, height.
    if (b.size() >= 24 && std::memcmp(b.data() + 12, "IHDR", 4) == 0) {
        // The signature takes bytes 0 to 7, the chunk length 8 to 11 and the type 12 to 15, so
        // width starts at 16, height at 20, and 24 bytes are needed.
        info.width = clampDimension(be32(b, 16));
        info.height = clampDimension(be32(b, 20));
    }
    return info;
}

// C4, C8 and CC lie inside the range but do not start a frame.
bool isStartOfFrame(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

PictureHeader::Info jpeg(const std::string& b) {
    PictureHeader::Info info;
    info.format = PictureHeader::Format::Jpeg;
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return info;
        const auto marker = static_cast<unsigned char>(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // These markers stand alone, with no length field to skip.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return info;  // end, or scan data before any frame
        const unsigned length = be16(b, at + 2);
        // The length counts its own two bytes, so a smaller value is malformed.
        if (length < 2) return info;
        if (isStartOfFrame(marker)) {
            // Marker, length and sample precision take five bytes, then come height and width, two
            // bytes each.
            if (at + 9 > b.size()) return info;
            info.height = static_cast<int>(be16(b, at + 5));
            info.width = static_cast<int>(be16(b, at + 7));
            return info;
        }
        // A segment at 2 with length 16 puts the next marker at 20.
        at += 2 + length;
    }
    return info;
}

}  // namespace

PictureHeader::Info PictureHeader::inspect(const std::string& bytes) {
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPng, 8) == 0) return png(bytes);
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF)
        return jpeg(bytes);
    return {};
}

}  // namespace plat
