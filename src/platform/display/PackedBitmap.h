// A picture held run-length coded row by row (flat art shrinks to a fraction), cut from a region at a time.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"

namespace plat {

class PackedBitmap;
using PackedBitmapPtr = std::shared_ptr<PackedBitmap>;

class PackedBitmap {
public:
    // The same pixels as `bitmap`, coded; nullptr for a null bitmap.
    static PackedBitmapPtr pack(const Bitmap& bitmap);

    int width() const { return width_; }
    int height() const { return height_; }
    // The bytes the coded pixels take.
    std::size_t byteSize() const { return data_.size() * sizeof(std::uint32_t); }
    // 0xAARRGGBB; 0 outside the picture.
    std::uint32_t pixel(int x, int y) const;
    // What Bitmap::copyRegion gives on the unpacked picture: the region scaled to outW x outH by
    // nearest neighbour, 0 outside the picture, sizes at least 1.
    BitmapPtr copyRegion(int x, int y, int w, int h, int outW, int outH) const;

private:
    PackedBitmap(int width, int height) : width_(width), height_(height) {}
    // Writes row `y` into `out` (width() pixels).
    void unpackRow(int y, std::uint32_t* out) const;

    int width_, height_;
    // Per row, a list of spans: a header word (top bit set: a run of one pixel repeated; the
    // rest: how many pixels), then the run's pixel or the span's pixels as they are.
    std::vector<std::uint32_t> data_;
    std::vector<std::size_t> rowStart_;  // where each row's spans begin in data_
};

}  // namespace plat
