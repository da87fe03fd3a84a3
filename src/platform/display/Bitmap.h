// A decoded picture kept in memory (32-bit ARGB), the source that textures are cut from.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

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

    // The cut copyRegion makes, from any picture of width x height whose rows `rowOf` gives:
    // rowOf(sy, from, to) points at the pixels from..to-1 of row sy. Each target pixel takes the
    // source pixel under its centre; those outside the picture stay transparent. Made a row at a
    // time: each source row is asked for once, and a row that repeats is copied.
    template <typename RowOf>
    static BitmapPtr cut(int width, int height, int x, int y, int w, int h, int outW, int outH, RowOf rowOf);

private:
    explicit Bitmap(SDL_Surface* surface) : surface_(surface) {}
    static int nearest(int from, int size, int i, int count) {
        return from + static_cast<int>((i + 0.5) * size / count);
    }
    SDL_Surface* surface_;
};

template <typename RowOf>
BitmapPtr Bitmap::cut(int width, int height, int x, int y, int w, int h, int outW, int outH, RowOf rowOf) {
    outW = std::max(1, outW);
    outH = std::max(1, outH);
    BitmapPtr out = create(outW, outH);  // transparent
    if (!out) return nullptr;
    std::vector<int> columns(static_cast<std::size_t>(outW));
    int from = width, to = 0;  // the source columns any target pixel takes
    for (int tx = 0; tx < outW; ++tx) {
        const int sx = nearest(x, w, tx, outW);
        columns[static_cast<std::size_t>(tx)] = sx;
        if (sx >= 0 && sx < width) {
            from = std::min(from, sx);
            to = std::max(to, sx + 1);
        }
    }
    if (from >= to) return out;
    const bool straight = outW == w && x == from && x + w == to;  // every column in turn
    int previous = -1;
    for (int ty = 0; ty < outH; ++ty) {
        const int sy = nearest(y, h, ty, outH);
        if (sy < 0 || sy >= height) continue;
        std::uint32_t* target = out->row(ty);
        if (sy == previous) {
            std::memcpy(target, out->row(ty - 1), static_cast<std::size_t>(outW) * sizeof(std::uint32_t));
            continue;
        }
        previous = sy;
        const std::uint32_t* source = rowOf(sy, from, to);
        if (straight) {
            std::memcpy(target, source, static_cast<std::size_t>(outW) * sizeof(std::uint32_t));
            continue;
        }
        for (int tx = 0; tx < outW; ++tx) {
            const int sx = columns[static_cast<std::size_t>(tx)];
            if (sx >= from && sx < to) target[tx] = source[sx - from];
        }
    }
    return out;
}

}  // namespace plat
