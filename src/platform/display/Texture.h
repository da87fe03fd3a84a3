// A shared picture for images: pixels kept in memory, the GPU copy made (and remade) on demand.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"

struct SDL_Texture;

namespace plat {

class Texture;
struct RenderContext;
using TexturePtr = std::shared_ptr<Texture>;

class Texture {
public:
    // The whole picture (shares its pixels); nullptr for a null bitmap.
    static TexturePtr fromBitmap(BitmapPtr bitmap);
    // A cut of `bitmap` scaled to outW x outH without smoothing; sizes at least 1.
    static TexturePtr fromBitmapRegion(const BitmapPtr& bitmap, int x, int y, int w, int h, int outW, int outH);
    // Makes the pixels of a texture again (a cut out of a sheet held anyway).
    using PixelSource = std::function<BitmapPtr()>;
    // A picture whose pixels are let go once its GPU copy is made, and made again from `source`
    // whenever they are needed (a lost graphics context, another renderer, bitmap()).
    static TexturePtr fromSource(BitmapPtr bitmap, PixelSource source);
    // nullptr (and a trace line) when the file cannot be read.
    static TexturePtr fromFile(const std::string& path);
    // Transparent, sizes at least 1; draws nothing.
    static TexturePtr empty(int width, int height);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool smooth);
    bool isEmpty() const { return empty_; }
    // Unique for the run: no two textures ever share one.
    std::uint64_t serial() const { return serial_; }
    // The pixels; made again from the source after they were let go (nullptr when that fails).
    const BitmapPtr& bitmap() const;

    // The GPU copy for `context`, made from the kept pixels when missing, when the renderer
    // changed or after its textures were lost; nullptr when it cannot be made.
    SDL_Texture* sdlTexture(const std::shared_ptr<RenderContext>& context);
    // Colour and alpha modulation, set only when they change.
    void applyModulation(SDL_Texture* texture, std::uint32_t rgb, std::uint8_t alpha);

private:
    Texture(BitmapPtr bitmap, bool empty);
    void releaseGpu();

    mutable BitmapPtr bitmap_;
    PixelSource source_;
    std::uint64_t serial_;
    int width_;
    int height_;
    bool smoothing_ = false;
    bool empty_;
    SDL_Texture* gpu_ = nullptr;
    std::weak_ptr<RenderContext> context_;
    std::uint64_t contextId_ = 0;
    std::uint64_t generation_ = 0;
    std::uint32_t modColor_ = 0xffffff;
    std::uint8_t modAlpha_ = 255;
};

}  // namespace plat
