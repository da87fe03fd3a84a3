/*
 * Builds picture files as byte strings in three ways: by hand from header fields and chunks,
 * through libpng, and through SDL_image. For the hand-built PNGs, deflatedRows() makes a pixel
 * stream that may be longer or shorter than the header implies, and rgbPngAround() wraps it in
 * chunks whose lengths and CRCs are right, so that only the pixel data is at odds with the header.
 * The header builders stop once the size is declared. The functions that draw through an encoder
 * return an empty string when they cannot set it up.
 */
#include "support/PictureBytes.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <vector>

namespace testsupport {

namespace {
// Most significant byte first, as PNG stores its numbers: 320 goes out as 00 00 01 40.
void be32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}
void be16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v >> 8));
    out.push_back(static_cast<char>(v & 0xff));
}
// An 8-bit RGB picture's IHDR, the given compressed stream in IDAT chunks of at most 64 KiB, IEND.
std::string rgbPngAround(int width, int height, const std::string& stream) {
    std::string ihdr;
    be32(ihdr, static_cast<std::uint32_t>(width));
    be32(ihdr, static_cast<std::uint32_t>(height));
    // The explicit length keeps the zero bytes; a string made from the bare literal would end at
    // the first of them.
    ihdr += std::string("\x08\x02\x00\x00\x00", 5);
    std::string out("\x89PNG\r\n\x1a\n", 8);
    out += pngChunk("IHDR", ihdr);
    constexpr std::size_t kChunk = 64 * 1024;
    // A stream of 150,000 bytes becomes chunks of 65,536, 65,536 and 18,928 bytes. Decoders join
    // the data of consecutive IDAT chunks, so the cuts may fall anywhere.
    for (std::size_t at = 0; at < stream.size(); at += kChunk) out += pngChunk("IDAT", stream.substr(at, kChunk));
    return out + pngChunk("IEND", "");
}

// `rows` rows of a pattern (filter byte 0, then RGB) followed by `zeros` zero bytes, deflated.
std::string deflatedRows(int width, int rows, std::size_t zeros) {
    z_stream z{};
    // 15 window bits, a positive number, ask for the zlib header and checksum that PNG expects
    // around the deflated data; a negative number would give a raw stream.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY);
    std::string out;
    std::vector<unsigned char> buffer(1 << 16);
    const auto feed = [&](const std::string& in, int flush) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        z.avail_in = static_cast<uInt>(in.size());
        // An output buffer filled to the end may mean that deflate has more to give, so it is
        // called again until it leaves room.
        do {
            z.next_out = buffer.data();
            z.avail_out = static_cast<uInt>(buffer.size());
            deflate(&z, flush);
            out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - z.avail_out);
        } while (z.avail_out == 0 || (flush == Z_FINISH && z.avail_in > 0));
    };
    std::string pixels;
    for (int y = 0; y < rows; ++y) {
        pixels.push_back('\0');
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) pixels.push_back(static_cast<char>(x * 7 + y * 3 + c * 50));
    }
    feed(pixels, Z_NO_FLUSH);
    // The zeros go in 1 MiB at a time, so a huge count never needs a buffer of its own size.
    const std::string block(1 << 20, '\0');
    for (std::size_t left = zeros; left > 0;) {
        const std::size_t n = std::min(left, block.size());
        feed(block.substr(0, n), Z_NO_FLUSH);
        left -= n;
    }
    // Without this call the bytes deflate still holds back, and the end of the stream, would be
    // missing from the result.
    feed("", Z_FINISH);
    deflateEnd(&z);
    return out;
}

void appendToString(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

}  // namespace

std::string pngWithDataPastRows(int width, int height, std::size_t extra) {
    return rgbPngAround(width, height, deflatedRows(width, height, extra));
}

std::string pngWithRowsMissing(int width, int height, int rows) {
    return rgbPngAround(width, height, deflatedRows(width, rows, 0));
}

std::string pngInShape(int width, int height, const PngShape& shape) {
    const int channels = shape.colorType == PNG_COLOR_TYPE_RGB          ? 3
                         : shape.colorType == PNG_COLOR_TYPE_RGB_ALPHA  ? 4
                         : shape.colorType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                                        : 1;
    const int bits = shape.bitDepth;
    // Rounded up to whole bytes: 5 one-channel pixels of 2 bits take 10 bits, so the row has 2
    // bytes.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * channels * bits + 7) / 8;
    std::vector<std::vector<png_byte>> rows(static_cast<std::size_t>(height), std::vector<png_byte>(rowBytes));
    for (int y = 0; y < height; ++y) {
        auto& row = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c) {
                // Unsigned, so the casts and masks below simply keep the low bits of a value that
                // differs between neighbours.
                const unsigned v = static_cast<unsigned>(x * 1237 + y * 4091 + c * 997 + (x ^ y) * 31);
                const std::size_t bit = (static_cast<std::size_t>(x) * channels + c) * bits;
                if (bits == 16) {
                    row[bit / 8] = static_cast<png_byte>(v >> 8);
                    row[bit / 8 + 1] = static_cast<png_byte>(v);
                } else {
                    const unsigned sample = v & ((1u << bits) - 1);
                    // Samples are packed from the high end of each byte. At 2 bits the second grey
                    // pixel has bit = 2 and is shifted left by 8 - 2 - 2 = 4, next to the first
                    // one, which was shifted by 6.
                    row[bit / 8] |= static_cast<png_byte>(sample << (8 - bits - bit % 8));
                }
            }
    }
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports an error by jumping back to this point, so it must be set before the writing
    // calls. The test of info comes first because png may be null, and then there is no jump
    // buffer.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return "";
    }
    png_set_write_fn(png, &out, appendToString, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), bits, shape.colorType,
                 shape.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    png_color_16 key{};
    if (shape.colorType == PNG_COLOR_TYPE_PALETTE) {
        // One entry for each value a sample can take, 16 at 4 bits, so no pixel points past the
        // palette.
        for (int i = 0; i < (1 << bits); ++i)
            palette.push_back(
                {static_cast<png_byte>(i * 53), static_cast<png_byte>(255 - i * 17), static_cast<png_byte>(i * 101)});
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        // Entries 0, 3, 6 and so on are fully transparent. An 8-bit palette gets only 200 alphas
        // for its 256 entries; PNG treats the entries past the end of the table as opaque.
        for (int i = 0; i < (1 << bits) && i < 200; ++i) alphas.push_back(static_cast<png_byte>(i % 3 ? i * 37 : 0));
    }
    if (shape.transparency) {
        // The colour of the first pixel, so some pixels match it.
        const auto sample = [&](int c) {
            // At 16 bits the sample is two bytes, high one first. Below that it is the top bits of
            // the row's first byte, whatever c is: at 2 bits, a shift by 6 and a mask of 3.
            return bits == 16 ? static_cast<png_uint_16>(rows[0][c * 2] << 8 | rows[0][c * 2 + 1])
                              : static_cast<png_uint_16>(rows[0][0] >> (8 - bits) & ((1 << bits) - 1));
        };
        key.gray = sample(0);
        if (shape.colorType == PNG_COLOR_TYPE_RGB) {
            key.red = sample(0);
            // At 8 bits sample() would give the red byte again, so green and blue are read
            // straight from the row.
            key.green = bits == 16 ? sample(1) : rows[0][1];
            key.blue = bits == 16 ? sample(2) : rows[0][2];
            if (bits != 16) key.red = rows[0][0];
        }
        // A palette picture uses the alpha table; grey and RGB pictures have no table and use the
        // key colour.
        png_set_tRNS(png, info, alphas.empty() ? nullptr : alphas.data(), static_cast<int>(alphas.size()), &key);
    }
    png_write_info(png, info);
    // png_write_image() takes one pointer per row and makes the interlace passes itself, so the
    // rows stay whole here even for Adam7.
    std::vector<png_bytep> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::string pngBytes(int width, int height, std::uint32_t rgb) { return pngWithClearLeft(width, height, 0, rgb); }

std::string pngWithClearLeft(int width, int height, int clearColumns, std::uint32_t rgb) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return "";
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGBA(surface->format, (rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff, 0xff));
    const SDL_Rect clear{0, 0, clearColumns, height};
    // SDL_FillRect() stores the colour without blending, so a fill with alpha 0 really replaces
    // the opaque pixels.
    if (clearColumns > 0) SDL_FillRect(surface, &clear, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    // A stream over fixed memory cannot grow, so the buffer holds the raw pixels plus 4096 bytes
    // for the file's own overhead.
    std::vector<char> buffer(static_cast<std::size_t>(width) * height * 4 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    std::string out;
    // The 0 keeps the stream open after saving, because its position then gives the file's length
    // and must be read before the close.
    if (rw && IMG_SavePNG_RW(surface, rw, 0) == 0) out.assign(buffer.data(), static_cast<std::size_t>(SDL_RWtell(rw)));
    if (rw) SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return out;
}

std::string jpegBytes(int width, int height, std::uint32_t rgb) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    if (!surface) return "";
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, (rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff));
    std::vector<char> buffer(static_cast<std::size_t>(width) * height * 3 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    std::string out;
    if (rw && IMG_SaveJPG_RW(surface, rw, 0, 90) == 0)
        out.assign(buffer.data(), static_cast<std::size_t>(SDL_RWtell(rw)));
    if (rw) SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return out;
}

std::string pngChunk(const std::string& type, const std::string& data) {
    std::string out;
    // The length counts the data alone, while the CRC below covers type and data.
    be32(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = type + data;
    out += body;
    // The CRC-32 that PNG uses, bit by bit: it starts from all ones, shifts right with the
    // reversed polynomial, and is inverted at the end.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : body) {
        crc ^= static_cast<unsigned char>(ch);
        for (int k = 0; k < 8; ++k) crc = (crc & 1u) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    be32(out, crc ^ 0xFFFFFFFFu);
    return out;
}

std::string fromHex(const std::string& hex) {
    std::string out;
    // Two digits make one byte, "0d" giving 13. A single digit left at the end is dropped, and
    // std::stoi throws on a pair such as "zz".
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

std::string pngWithShortIdat() {
    return fromHex(
        "89504e470d0a1a0a0000000d4948445200000140000000320802000000a26f9583290000b149444154789cedd3410d00"
        "2010c0b0d3841264230b0f7cc8922615b0cfe60c0d0c");
}

std::string pngHeaderDeclaring(std::uint32_t width, std::uint32_t height) {
    std::string out("\x89PNG\r\n\x1a\n", 8);
    // The length of the IHDR data: 4 bytes each for width and height, then 5 for the format.
    be32(out, 13);
    out += "IHDR";
    be32(out, width);
    be32(out, height);
    out += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA
    be32(out, 0);                                   // CRC, never checked: nothing is decoded
    return out;
}

std::string jpegHeaderDeclaring(std::uint16_t width, std::uint16_t height) {
    std::string out("\xff\xd8", 2);
    out += std::string("\xff\xe0", 2);  // APP0 of 16 bytes
    be16(out, 16);
    out += std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);
    out += std::string("\xff\xc0", 2);  // baseline frame header
    // The length includes its own 2 bytes: with 1 for precision, 4 for the size and 10 for the
    // components that makes 17.
    be16(out, 17);
    out.push_back(8);
    // A JPEG frame header has the height before the width, the reverse of PNG.
    be16(out, height);
    be16(out, width);
    out += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    return out;
}

}  // namespace testsupport
