#include "platform/display/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/app/Trace.h"
#include "platform/net/PictureDecoder.h"

namespace plat {

namespace {

// Swaps red and blue of n pixels in place; a hot loop, compiled to vector code (this file is built
// with -O3).
void swapRedBlue(std::uint32_t* px, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t p = px[i];
        px[i] = (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
    }
}

// PNG files with alpha decode with red and blue the other way round from how pictures are
// kept. Rather than a general conversion into a second picture, the bytes are swapped where
// they lie and handed to a surface of the kept format, which then owns them.
SDL_Surface* swappedToArgb(SDL_Surface* decoded) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormatFrom(decoded->pixels, decoded->w, decoded->h, 32, decoded->pitch,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (!out) return decoded;
    for (int y = 0; y < decoded->h; ++y)
        swapRedBlue(reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(decoded->pixels) + y * decoded->pitch),
                    static_cast<std::size_t>(decoded->w));
    // The pixels change hands: freeing `out` frees them the way they were allocated.
    out->flags = (out->flags & ~SDL_PREALLOC) | (decoded->flags & SDL_SIMD_ALIGNED);
    decoded->flags |= SDL_PREALLOC;
    SDL_FreeSurface(decoded);
    return out;
}

}  // namespace

BitmapPtr Bitmap::load(const std::string& path) {
    PictureReply decoded = PictureDecoder::decodeFile(path, PictureDecoder::kFileLimits);
    if (!decoded.ok) {
        trace(decoded.error);
        return nullptr;
    }
    return decoded.bitmap;
}

BitmapPtr Bitmap::fromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    if (surface->format->format == SDL_PIXELFORMAT_ABGR8888 && !(surface->flags & SDL_PREALLOC))
        surface = swappedToArgb(surface);
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (!converted) {
            trace(std::string("picture conversion failed: ") + SDL_GetError());
            return nullptr;
        }
        surface = converted;
    }
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
    return BitmapPtr(new Bitmap(surface));
}

BitmapPtr Bitmap::create(int width, int height) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        trace(std::string("picture not created: ") + SDL_GetError());
        return nullptr;
    }
    return fromSurface(s);  // SDL clears a new surface
}

Bitmap::~Bitmap() { SDL_FreeSurface(surface_); }

int Bitmap::width() const { return surface_->w; }
int Bitmap::height() const { return surface_->h; }

std::uint32_t Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    // Rows lie pitch bytes apart, which may exceed width * 4, so the row is found in bytes before
    // x counts in pixels.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

void Bitmap::setPixel(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return;
    auto* row = static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    reinterpret_cast<std::uint32_t*>(row)[x] = argb;
}

std::uint32_t* Bitmap::row(int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch);
}

const std::uint32_t* Bitmap::row(int y) const {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface_->pixels) +
                                                  y * surface_->pitch);
}

BitmapPtr Bitmap::copyRegion(int x, int y, int w, int h, int outW, int outH) const {
    return cut(width(), height(), x, y, w, h, outW, outH, [this](int sy, int from, int) { return row(sy) + from; });
}

}  // namespace plat
