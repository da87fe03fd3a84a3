/*
 * Wraps an SDL surface that is held as 32-bit ARGB for direct pixel access. Loaded and newly
 * created surfaces both pass through fromSurface(), which brings them to that one format before a
 * Bitmap is built. The Bitmap then owns the surface and frees it when destroyed. Region copies are
 * built from create(), pixel() and setPixel(), so they inherit those methods' bounds checks.
 */
#include "platform/display/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/app/Trace.h"

namespace plat {

BitmapPtr Bitmap::load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        trace("picture not readable: " + path + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    return fromSurface(loaded);
}

BitmapPtr Bitmap::fromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    // pixel() and setPixel() treat a pixel as one 32-bit ARGB value, so other formats must be
    // converted. The source surface is freed even when conversion fails, because ownership was
    // already taken.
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
    // Sizes below 1 are raised, so create(0, -5) gives a 1 x 1 picture.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        trace(std::string("picture not created: ") + SDL_GetError());
        return nullptr;
    }
    SDL_FillRect(s, nullptr, 0);
    return fromSurface(s);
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

BitmapPtr Bitmap::copyRegion(int x, int y, int w, int h, int outW, int outH) const {
    outW = std::max(1, outW);
    outH = std::max(1, outH);
    BitmapPtr out = create(outW, outH);
    if (!out) return nullptr;
    // Nearest neighbour: each target pixel takes the source pixel under its centre.
    for (int ty = 0; ty < outH; ++ty) {
        // With h = 4 and outH = 2, ty = 0 gives 0.5 * 4 / 2 = 1 and ty = 1 gives 3, so source rows
        // y + 1 and y + 3 are used.
        const int sy = y + static_cast<int>((ty + 0.5) * h / outH);
        for (int tx = 0; tx < outW; ++tx) {
            const int sx = x + static_cast<int>((tx + 0.5) * w / outW);
            // Source positions outside the picture read as 0, so that part of the copy is
            // transparent.
            out->setPixel(tx, ty, pixel(sx, sy));
        }
    }
    return out;
}

}  // namespace plat
