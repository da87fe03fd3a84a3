#include "support/PictureBytes.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

namespace testsupport {

namespace {
void be32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}
void be16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v >> 8));
    out.push_back(static_cast<char>(v & 0xff));
}
}  // namespace

std::string pngBytes(int width, int height, std::uint32_t rgb) { return pngWithClearLeft(width, height, 0, rgb); }

std::string pngWithClearLeft(int width, int height, int clearColumns, std::uint32_t rgb) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return "";
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGBA(surface->format, (rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff, 0xff));
    const SDL_Rect clear{0, 0, clearColumns, height};
    if (clearColumns > 0) SDL_FillRect(surface, &clear, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    std::vector<char> buffer(static_cast<std::size_t>(width) * height * 4 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    std::string out;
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
    be32(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = type + data;
    out += body;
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
    be16(out, 17);
    out.push_back(8);
    be16(out, height);
    be16(out, width);
    out += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    return out;
}

}  // namespace testsupport
