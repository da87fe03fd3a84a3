/*
 * Turns PNG or JPEG bytes, or a file holding them, into a plain or a run-length coded bitmap. The
 * entry points share one gate, refusal, which fills the Info that later steps rely on for format
 * and size, so it has to run before a decoder does. PNG rows then arrive through a sink given to
 * PngReader, while JPEG goes through SDL_image as a whole. Errors travel as strings, an empty one
 * meaning success.
 */
#include "platform/net/PictureDecoder.h"

#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/net/PictureHeader.h"
#include "platform/net/PngReader.h"

namespace plat {

namespace {

using Format = PictureHeader::Format;

PictureReply failure(std::string why) {
    PictureReply reply;
    reply.error = std::move(why);
    return reply;
}

// What stops bytes before they reach a decoder: the byte cap, the structure, the declared size.
// Empty when nothing does; `info` then holds the format and the size.
std::string refusal(std::string_view bytes, const PictureLimits& limits, PictureHeader::Info& info) {
    // The byte cap comes first because inspect walks the structure and computes PNG checksums;
    // oversized input costs just this comparison.
    if (bytes.size() > limits.maxBytes) return "picture larger than " + std::to_string(limits.maxBytes) + " bytes";
    info = PictureHeader::inspect(bytes);
    if (info.format == Format::Unknown) return "not a PNG or JPEG picture";
    // Tested ahead of the structure problem, since inspect fills in the size even for a broken
    // picture: 5000 x 100 under a 4096 x 4096 limit is reported as too large even if a chunk is
    // damaged too. A size equal to the limit passes.
    if (info.width > limits.maxWidth || info.height > limits.maxHeight)
        return "picture declares " + std::to_string(info.width) + " x " + std::to_string(info.height) +
               " pixels, more than " + std::to_string(limits.maxWidth) + " x " + std::to_string(limits.maxHeight);
    if (!info.problem.empty()) return "picture refused: " + info.problem;
    // inspect can return a zero size without a problem, for instance from a JPEG frame header with
    // height 0.
    if (info.width <= 0 || info.height <= 0) return "picture header without a size";
    return {};
}

BitmapPtr decodePng(std::string_view bytes, const PictureHeader::Info& info, std::string& error) {
    BitmapPtr out = Bitmap::create(info.width, info.height);
    if (!out) {
        error = "picture could not be kept";
        return nullptr;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(info.width) * sizeof(std::uint32_t);
    // The bitmap has the same width and height that read holds the PNG to, so the copies stay
    // inside it. A failure part way drops the half-filled bitmap.
    error = PngReader::read(bytes, info.width, info.height, [&](int y, const std::uint32_t* row) {
        std::memcpy(out->row(y), row, rowBytes);
        return true;
    });
    return error.empty() ? out : nullptr;
}

BitmapPtr decodeJpeg(std::string_view bytes, const PictureHeader::Info& info, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Surface* decoded = IMG_LoadJPG_RW(rw);
    // The loader leaves the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(rw);
    if (!decoded) {
        error = std::string("picture does not decode: ") + IMG_GetError();
        return nullptr;
    }
    // The limits were applied to the header's size, so a surface of another size has not been held
    // to them.
    if (decoded->w != info.width || decoded->h != info.height) {
        SDL_FreeSurface(decoded);
        error = "picture size differs from its header";
        return nullptr;
    }
    BitmapPtr out = Bitmap::fromSurface(decoded);  // takes the surface
    if (!out) error = "picture could not be kept";
    return out;
}

// Reads a whole file into a buffer of its own size, when that is within `cap`.
std::string readFile(const std::string& path, std::size_t cap, std::string& bytes) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return "picture not readable (" + ec.message() + ")";
    if (size > cap) return "picture larger than " + std::to_string(cap) + " bytes";
    std::ifstream in(path, std::ios::binary);
    if (!in) return "picture not readable";
    bytes.resize(static_cast<std::size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A short read sets the eof and fail bits but not bad, so it gets past this test: with 1000
    // bytes expected and 600 read, the buffer shrinks to 600 and the structure check judges those.
    if (in.bad()) return "picture not readable";
    bytes.resize(static_cast<std::size_t>(in.gcount()));  // a file cut short meanwhile
    return {};
}

}  // namespace

PictureReply PictureDecoder::decode(std::string_view bytes, const PictureLimits& limits) {
    PictureHeader::Info info;
    if (std::string why = refusal(bytes, limits, info); !why.empty()) return failure(std::move(why));
    std::string error;
    // refusal has turned Unknown away, so what is not a PNG here is a JPEG.
    BitmapPtr bitmap = info.format == Format::Png ? decodePng(bytes, info, error) : decodeJpeg(bytes, info, error);
    if (!bitmap) return failure(std::move(error));
    PictureReply reply;
    reply.bitmap = std::move(bitmap);
    reply.ok = true;
    return reply;
}

PictureReply PictureDecoder::decodeFile(const std::string& path, const PictureLimits& limits) {
    std::string bytes;
    if (std::string why = readFile(path, limits.maxBytes, bytes); !why.empty()) return failure(path + ": " + why);
    PictureReply reply = decode(bytes, limits);
    if (!reply.ok) reply.error = path + ": " + reply.error;
    return reply;
}

PictureDecoder::Packed PictureDecoder::decodePacked(std::string_view bytes, const PictureLimits& limits) {
    Packed out;
    PictureHeader::Info info;
    out.error = refusal(bytes, limits, info);
    if (!out.error.empty()) return out;
    if (info.format == Format::Jpeg) {
        // Not a format the sheets come in: decoded whole, then coded.
        if (BitmapPtr decoded = decodeJpeg(bytes, info, out.error)) out.bitmap = PackedBitmap::pack(*decoded);
    } else {
        PackedBitmap::Builder builder(info.width, info.height);
        // A false from addRow ends the read with an error, so finish runs only after the rows all
        // went in.
        out.error = PngReader::read(bytes, info.width, info.height,
                                    [&](int, const std::uint32_t* row) { return builder.addRow(row); });
        if (out.error.empty()) out.bitmap = builder.finish();
    }
    // Covers a null from pack or finish, which brings no reason of its own.
    if (!out.bitmap && out.error.empty()) out.error = "picture could not be kept";
    return out;
}

PictureDecoder::Packed PictureDecoder::decodeFilePacked(const std::string& path, const PictureLimits& limits) {
    Packed out;
    std::string bytes;
    out.error = readFile(path, limits.maxBytes, bytes);
    // Replaces the whole result, error included; the path is put in front once, below, because
    // decodePacked does not know it.
    if (out.error.empty()) out = decodePacked(bytes, limits);
    if (!out.bitmap) out.error = path + ": " + out.error;
    return out;
}

std::string PictureDecoder::checkFile(const std::string& path, const PictureLimits& limits) {
    std::string bytes;
    if (std::string why = readFile(path, limits.maxBytes, bytes); !why.empty()) return why;
    PictureHeader::Info info;
    return refusal(bytes, limits, info);
}

}  // namespace plat
