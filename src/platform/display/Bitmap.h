// A decoded picture kept in memory (32-bit ARGB), the source that textures are cut from.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;

namespace plat {

class Bitmap;
using BitmapPtr = std::shared_ptr<Bitmap>;

class Bitmap {
public:
    // Decoded through the checked decoder with its file limits; nullptr (and a trace line) when
    // the file cannot be read or is refused.
    static BitmapPtr load(const std::string& path);
    // Takes ownership of `surface` (converted to ARGB8888); nullptr for a null surface.
    static BitmapPtr fromSurface(SDL_Surface* surface);
    // A transparent picture, sizes at least 1.
    static BitmapPtr create(int width, int height);

    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    int width() const;
    int height() const;
    // 0xAARRGGBB; 0 outside the picture.
    std::uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t argb);
    // The pixels of row y (0 <= y < height()), width() of them.
    std::uint32_t* row(int y);
    const std::uint32_t* row(int y) const;
    // A copy of the region (clipped to the picture) scaled to outW x outH by nearest neighbour,
    // alpha kept, no blending; sizes at least 1.
    BitmapPtr copyRegion(int x, int y, int w, int h, int outW, int outH) const;
    SDL_Surface* surface() const { return surface_; }

private:
    explicit Bitmap(SDL_Surface* surface) : surface_(surface) {}
    SDL_Surface* surface_;
};

}  // namespace plat
