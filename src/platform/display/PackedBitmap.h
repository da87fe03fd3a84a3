// A picture held run-length coded row by row (flat art shrinks to a fraction), cut from a region at a time.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"

namespace plat {

class PackedBitmap;
using PackedBitmapPtr = std::shared_ptr<PackedBitmap>;

class PackedBitmap {
public:
    // Codes a picture as its rows come, top to bottom (straight from a decoder): the picture is
    // never held whole, and the coded rows are written once, where they stay.
    class Builder {
    public:
        Builder(int width, int height);
        // Codes the next row (width pixels); false when there is no memory for it or no row left.
        bool addRow(const std::uint32_t* row);
        // The coded picture once every row is in; nullptr before, and after the first call.
        PackedBitmapPtr finish();

    private:
        PackedBitmapPtr packed_;
    };

    // The same pixels as `bitmap`, coded.
    static PackedBitmapPtr pack(const Bitmap& bitmap);

    int width() const { return width_; }
    int height() const { return height_; }
    // The bytes the coded pixels take.
    std::size_t byteSize() const { return bytes_; }
    // 0xAARRGGBB; 0 outside the picture.
    std::uint32_t pixel(int x, int y) const;
    // What Bitmap::copyRegion gives on the unpacked picture: the region scaled to outW x outH by
    // nearest neighbour, 0 outside the picture, sizes at least 1.
    BitmapPtr copyRegion(int x, int y, int w, int h, int outW, int outH) const;

private:
    PackedBitmap(int width, int height) : width_(width), height_(height) {}
    // Writes the pixels from..to-1 of row y into `out`.
    void unpackRow(int y, int from, int to, std::uint32_t* out) const;
    bool addRow(const std::uint32_t* row);
    void trimLastBlock();

    struct FreeBlock {
        void operator()(std::uint32_t* p) const { std::free(p); }
    };
    // Where a row's coded words lie.
    struct Row {
        std::uint32_t block, offset, words;
    };

    int width_, height_;
    // Each row is a list of spans: a header word (top bit set: a run of one pixel repeated; the
    // rest: how many pixels), then the run's pixel or the span's pixels as they are. Rows lie in
    // large blocks, filled in turn, so coding never moves what is coded.
    std::vector<std::unique_ptr<std::uint32_t[], FreeBlock>> blocks_;
    std::vector<Row> rows_;
    std::size_t blockWords_ = 0, used_ = 0;  // of the last block
    std::size_t bytes_ = 0;
};

}  // namespace plat
