#include "platform/net/PictureDecoder.h"

#include <SDL_image.h>

#include <fstream>

#include "platform/net/PictureHeader.h"

namespace plat {

namespace {

PictureReply failure(std::string why) {
    PictureReply reply;
    reply.error = std::move(why);
    return reply;
}

}  // namespace

PictureReply PictureDecoder::decode(const std::string& bytes, const PictureLimits& limits) {
    if (bytes.size() > limits.maxBytes)
        return failure("picture larger than " + std::to_string(limits.maxBytes) + " bytes");
    const PictureHeader::Info info = PictureHeader::inspect(bytes);
    if (info.format == PictureHeader::Format::Unknown) return failure("not a PNG or JPEG picture");
    if (info.width > limits.maxWidth || info.height > limits.maxHeight)
        return failure("picture declares " + std::to_string(info.width) + " x " + std::to_string(info.height) +
                       " pixels, more than " + std::to_string(limits.maxWidth) + " x " +
                       std::to_string(limits.maxHeight));
    if (!info.problem.empty()) return failure("picture refused: " + info.problem);
    if (info.width <= 0 || info.height <= 0) return failure("picture header without a size");

    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return failure(SDL_GetError());
    SDL_Surface* decoded = info.format == PictureHeader::Format::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    if (!decoded) return failure(std::string("picture does not decode: ") + IMG_GetError());
    if (decoded->w != info.width || decoded->h != info.height) {
        SDL_FreeSurface(decoded);
        return failure("picture size differs from its header");
    }
    PictureReply reply;
    reply.bitmap = Bitmap::fromSurface(decoded);  // takes the surface
    if (!reply.bitmap) return failure("picture could not be kept");
    reply.ok = true;
    return reply;
}

PictureReply PictureDecoder::decodeFile(const std::string& path, const PictureLimits& limits) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return failure("picture not readable: " + path);
    std::string bytes(limits.maxBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return failure("picture not readable: " + path);
    PictureReply reply = decode(bytes, limits);
    if (!reply.ok) reply.error = path + ": " + reply.error;
    return reply;
}

}  // namespace plat
