// Any bytes through the one checked picture decoder, as a downloaded banner and as a coded sheet.
#include "platform/display/Bitmap.h"
#include "platform/display/PackedBitmap.h"
#include "platform/net/PictureDecoder.h"
#include "platform/net/PictureHeader.h"

#include <SDL_image.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const plat::PictureHeader::Info info = plat::PictureHeader::inspect(bytes);
    plat::PictureLimits limits;
    limits.maxWidth = 1024;
    limits.maxHeight = 1024;
    const plat::PictureReply reply = plat::PictureDecoder::decode(bytes, limits);
    // Decoded straight into coded rows, the same bytes give the same answer and the same pixels.
    const plat::PictureDecoder::Packed packed = plat::PictureDecoder::decodePacked(bytes, limits);
    if (reply.ok != (packed.bitmap != nullptr)) std::abort();
    if (!reply.ok) {
        if (reply.bitmap || reply.error.empty()) std::abort();  // a refusal keeps nothing and says why
        if (packed.error.empty()) std::abort();
        return 0;
    }
    // Only what the check passed is decoded, and it has the size it declared.
    if (!info.problem.empty() || !reply.bitmap) std::abort();
    if (reply.bitmap->width() != info.width || reply.bitmap->height() != info.height) std::abort();
    if (packed.bitmap->width() != info.width || packed.bitmap->height() != info.height) std::abort();
    if (info.width > limits.maxWidth || info.height > limits.maxHeight) std::abort();
    const plat::BitmapPtr unpacked = packed.bitmap->copyRegion(0, 0, info.width, info.height, info.width, info.height);
    const std::size_t rowBytes = static_cast<std::size_t>(info.width) * sizeof(std::uint32_t);
    for (int y = 0; y < info.height; ++y)
        if (std::memcmp(unpacked->row(y), reply.bitmap->row(y), rowBytes) != 0) std::abort();
    volatile std::uint32_t corner = reply.bitmap->pixel(info.width - 1, info.height - 1);
    (void)corner;
    return 0;
}
