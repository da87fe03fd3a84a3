/*
 * Keeps a picture as a bitmap and uploads it to the GPU when sdlTexture() is first asked for it,
 * and again whenever the renderer's id or generation differs from the recorded one. With a pixel
 * source the bitmap is dropped after the upload and bitmap() rebuilds it. The GPU handle, its
 * context record and the last modulation describe one upload and must change together.
 */
#include "platform/display/Texture.h"

#include <SDL.h>

#include "platform/app/Trace.h"
#include "platform/display/RenderContext.h"

namespace plat {

namespace {
std::uint64_t nextSerial = 1;
}

// Needs a non-null bitmap, which the factories check. The size is copied so that it stays known
// after the bitmap is let go.
Texture::Texture(BitmapPtr bitmap, bool empty)
    : bitmap_(std::move(bitmap)),
      serial_(nextSerial++),
      width_(bitmap_->width()),
      height_(bitmap_->height()),
      empty_(empty) {}

TexturePtr Texture::fromBitmap(BitmapPtr bitmap) {
    if (!bitmap) return nullptr;
    return TexturePtr(new Texture(std::move(bitmap), false));
}

TexturePtr Texture::fromSource(BitmapPtr bitmap, PixelSource source) {
    TexturePtr texture = fromBitmap(std::move(bitmap));
    if (texture) texture->source_ = std::move(source);
    return texture;
}

const BitmapPtr& Texture::bitmap() const {
    if (!bitmap_ && source_) bitmap_ = source_();
    return bitmap_;
}

TexturePtr Texture::fromBitmapRegion(const BitmapPtr& bitmap, int x, int y, int w, int h, int outW, int outH) {
    if (!bitmap) return nullptr;
    return fromBitmap(bitmap->copyRegion(x, y, w, h, outW, outH));
}

TexturePtr Texture::fromFile(const std::string& path) { return fromBitmap(Bitmap::load(path)); }

TexturePtr Texture::empty(int width, int height) {
    BitmapPtr b = Bitmap::create(width, height);
    if (!b) return nullptr;
    return TexturePtr(new Texture(std::move(b), true));
}

Texture::~Texture() { releaseGpu(); }

void Texture::releaseGpu() {
    // Only while the renderer that made it lives: SDL frees the rest with the renderer.
    auto context = context_.lock();
    if (gpu_ && context && context->sdl) SDL_DestroyTexture(gpu_);
    gpu_ = nullptr;
    context_.reset();
    contextId_ = 0;
}

void Texture::setSmoothing(bool smooth) {
    smoothing_ = smooth;
    // Without a GPU copy the flag just waits; sdlTexture() applies it on upload.
    if (gpu_) SDL_SetTextureScaleMode(gpu_, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

SDL_Texture* Texture::sdlTexture(const std::shared_ptr<RenderContext>& context) {
    if (gpu_ && contextId_ == context->id && generation_ == context->generation) return gpu_;
    releaseGpu();
    const BitmapPtr& pixels = bitmap();
    if (!pixels) {
        trace("texture not made: its pixels could not be made again");
        return nullptr;
    }
    gpu_ = SDL_CreateTextureFromSurface(context->sdl, pixels->surface());
    if (!gpu_) {
        trace(std::string("texture not made: ") + SDL_GetError());
        return nullptr;
    }
    // The renderer holds the pixels now; ours would be a second copy.
    if (source_) bitmap_.reset();
    // Recorded only after a successful upload; a failed one leaves the handle null, so the next
    // call tries again.
    context_ = context;
    contextId_ = context->id;
    generation_ = context->generation;
    SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu_, smoothing_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // A new SDL texture starts unmodulated; stale values here would make applyModulation() skip a
    // call the new texture needs.
    modColor_ = 0xffffff;
    modAlpha_ = 255;
    return gpu_;
}

void Texture::applyModulation(SDL_Texture* texture, std::uint32_t rgb, std::uint8_t alpha) {
    if (rgb != modColor_) {
        // The colour is 0xRRGGBB: 0xff8000 is sent as 255, 128, 0.
        SDL_SetTextureColorMod(texture, (rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
        modColor_ = rgb;
    }
    if (alpha != modAlpha_) {
        SDL_SetTextureAlphaMod(texture, alpha);
        modAlpha_ = alpha;
    }
}

}  // namespace plat
