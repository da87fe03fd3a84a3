/*
 * Recognises a picture by its leading bytes, then steps a position `at` through its chunks or
 * segments up to the end marker, without decoding pixels. Both walks keep `at` no larger than the
 * buffer size, so `b.size() - at` cannot wrap, and they compare a declared length with what
 * remains before using it. The first problem ends the walk, and the Info returned with it keeps
 * the format and whatever size had been read. Bytes after the end marker are not looked at.
 */
#include "platform/net/PictureHeader.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>

namespace plat {

namespace {

// Big-endian: 00 00 02 80 gives 640. The caller must have made sure that four bytes exist at `at`.
// The cast through unsigned char keeps bytes from 0x80 up from being sign-extended over the
// others.
std::uint32_t be32(std::string_view b, std::size_t at) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

unsigned be16(std::string_view b, std::size_t at) {
    return (static_cast<unsigned>(static_cast<unsigned char>(b[at])) << 8) |
           static_cast<unsigned>(static_cast<unsigned char>(b[at + 1]));
}

unsigned char byteAt(std::string_view b, std::size_t at) { return static_cast<unsigned char>(b[at]); }

// 0x80000000 becomes 0x7fffffff rather than a negative int, which would slip under a caller's
// maximum.
int clampDimension(std::uint32_t v) { return v > 0x7fffffffu ? 0x7fffffff : static_cast<int>(v); }

PictureHeader::Info refused(PictureHeader::Info info, const char* problem) {
    info.problem = problem;
    return info;
}

// The CRC-32 that PNG chunks carry, over the chunk type and data.
std::uint32_t crc32Of(std::string_view b, std::size_t from, std::size_t count) {
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(b.data() + from), static_cast<uInt>(count)));
}

bool chunkTypeIs(std::string_view b, std::size_t typeAt, const char* type) {
    return std::memcmp(b.data() + typeAt, type, 4) == 0;
}

bool letters(std::string_view b, std::size_t at) {
    for (std::size_t i = at; i < at + 4; ++i) {
        const unsigned char c = byteAt(b, i);
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    }
    return true;
}

// Signature, then chunks of length, type, data and CRC until IEND; IHDR first.
PictureHeader::Info png(std::string_view b) {
    PictureHeader::Info info;
    info.format = PictureHeader::Format::Png;
    // Read ahead of the chunk checks so that a picture refused below still reports its size. The
    // 24 bytes are signature (8), length (4), type (4), width (4) and height (4).
    if (b.size() >= 24 && chunkTypeIs(b, 12, "IHDR")) {
        info.width = clampDimension(be32(b, 16));
        info.height = clampDimension(be32(b, 20));
    }
    std::size_t at = 8;
    bool first = true;
    bool sawData = false;
    for (;;) {
        // A chunk takes at least 12 bytes: length, type and CRC of 4 each. This has to come before
        // the length test, which subtracts 12 from the same remainder.
        if (b.size() - at < 12) return refused(info, "PNG ends inside a chunk header (no IEND)");
        const std::uint32_t length = be32(b, at);
        if (length > 0x7fffffffu || length > b.size() - at - 12) return refused(info, "PNG chunk runs past the end");
        const std::size_t typeAt = at + 4;
        if (!letters(b, typeAt)) return refused(info, "PNG chunk type is not four letters");
        // The CRC covers type and data but not the length field. For the IHDR at 8 it runs over 17
        // bytes from 12 and is compared with the 4 bytes at 29; the next chunk starts at 8 + 12 +
        // 13 = 33.
        if (crc32Of(b, typeAt, 4 + length) != be32(b, typeAt + 4 + length))
            return refused(info, "PNG chunk CRC mismatch");
        if (first && (!chunkTypeIs(b, typeAt, "IHDR") || length != 13))
            return refused(info, "PNG does not start with IHDR");
        if (!first && chunkTypeIs(b, typeAt, "IHDR")) return refused(info, "PNG has a second IHDR");
        if (chunkTypeIs(b, typeAt, "IDAT")) sawData = true;
        if (chunkTypeIs(b, typeAt, "IEND")) {
            if (!sawData) return refused(info, "PNG without IDAT");
            return info;
        }
        first = false;
        at += 12 + length;
    }
}

// C4, C8 and CC lie inside the range but are not frame headers, so no size may be read from them.
bool isStartOfFrame(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Baseline, extended and progressive, Huffman or arithmetic coded: what the decoder reads.
bool isDecodableFrame(unsigned char marker) {
    return marker == 0xC0 || marker == 0xC1 || marker == 0xC2 || marker == 0xC9 || marker == 0xCA;
}

bool isStandalone(unsigned char marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

// From just after a scan header to the marker that ends its coded data (or the end of the bytes).
std::size_t skipCodedData(std::string_view b, std::size_t at) {
    while (at < b.size()) {
        // A lone 0xFF as the last byte counts as data; the scan then runs to the end and the
        // caller reports the missing end marker.
        if (byteAt(b, at) != 0xFF || at + 1 >= b.size()) {
            ++at;
            continue;
        }
        // In 12 FF 00 34 FF D9 the pair FF 00 is stepped over and the result is 4, the index of
        // the FF that begins the end marker, where the caller expects one.
        const unsigned char next = byteAt(b, at + 1);
        if (next == 0x00 || (next >= 0xD0 && next <= 0xD7))
            at += 2;  // stuffed byte, restart marker
        else if (next == 0xFF)
            at += 1;  // fill before a marker
        else
            return at;
    }
    return at;
}

// Start marker, then segments (marker, length, body) and scans up to the end marker.
PictureHeader::Info jpeg(std::string_view b) {
    PictureHeader::Info info;
    info.format = PictureHeader::Format::Jpeg;
    std::size_t at = 2;
    bool frame = false;
    int scans = 0;
    for (;;) {
        if (at >= b.size()) return refused(info, "JPEG without an end marker");
        if (byteAt(b, at) != 0xFF) return refused(info, "JPEG bytes outside any segment");
        while (at + 1 < b.size() && byteAt(b, at + 1) == 0xFF) ++at;  // fill bytes
        if (at + 1 >= b.size()) return refused(info, "JPEG without an end marker");
        const unsigned char marker = byteAt(b, at + 1);
        at += 2;
        if (marker == 0xD9) {
            if (scans == 0) return refused(info, "JPEG without a scan");
            return info;
        }
        // These markers carry no length field, so the bytes after them must not be read as one.
        if (isStandalone(marker)) continue;
        if (marker == 0xD8 || marker == 0x00) return refused(info, "JPEG marker out of place");
        if (b.size() - at < 2) return refused(info, "JPEG ends inside a segment");
        const unsigned length = be16(b, at);
        // The length counts its own two bytes, so anything under 2 is malformed, and 0 would leave
        // `at` where it is.
        if (length < 2 || length > b.size() - at) return refused(info, "JPEG segment runs past the end");
        if (isStartOfFrame(marker)) {
            if (frame) return refused(info, "JPEG has a second frame header");
            // Counted from the length field, precision is at 2, height at 3, width at 5 and the
            // component count at 7, which makes 8 bytes the least.
            if (length < 8) return refused(info, "JPEG frame header too short");
            frame = true;
            info.height = static_cast<int>(be16(b, at + 3));
            info.width = static_cast<int>(be16(b, at + 5));
            // Comes after the size is stored, so this refusal still carries it.
            if (!isDecodableFrame(marker)) return refused(info, "JPEG of a kind the decoder does not read");
        }
        at += length;
        if (marker == 0xDA) {
            if (!frame) return refused(info, "JPEG scan before the frame header");
            if (++scans > PictureHeader::kMaxJpegScans) return refused(info, "JPEG has too many scans");
            // The segment's length covers the scan header alone; the coded data behind it has no
            // length and must be searched for the next marker.
            at = skipCodedData(b, at);
        }
    }
}

}  // namespace

PictureHeader::Info PictureHeader::inspect(std::string_view bytes) {
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPng, 8) == 0) return png(bytes);
    // The third byte already belongs to the first marker after the start marker, which is why jpeg
    // begins at 2.
    if (bytes.size() >= 3 && byteAt(bytes, 0) == 0xFF && byteAt(bytes, 1) == 0xD8 && byteAt(bytes, 2) == 0xFF)
        return jpeg(bytes);
    Info unknown;
    unknown.problem = "not a PNG or JPEG picture";
    return unknown;
}

}  // namespace plat
