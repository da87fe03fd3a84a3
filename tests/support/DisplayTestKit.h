// Helpers for display-tree tests: a software render target, solid textures, touch shortcuts.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/Texture.h"

namespace plat::testkit {

// A software renderer drawing into a memory surface; pixels read back as 0xRRGGBB.
class SoftwareTarget {
public:
    SoftwareTarget(int w, int h) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
    }
    ~SoftwareTarget() {
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    SDL_Renderer* sdl() const { return sdl_; }
    std::uint32_t rgb(int x, int y) const {
        SDL_RenderFlush(sdl_);
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xffffff;
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* sdl_;
};

inline BitmapPtr solidBitmap(int w, int h, std::uint32_t argb) {
    BitmapPtr b = Bitmap::create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b->setPixel(x, y, argb);
    return b;
}

inline TexturePtr solidTexture(int w, int h, std::uint32_t rgb) {
    return Texture::fromBitmap(solidBitmap(w, h, 0xff000000u | rgb));
}

}  // namespace plat::testkit
