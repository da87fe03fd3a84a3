#include "platform/display/PackedBitmap.h"

#include <SDL.h>

#include <algorithm>

namespace plat {

namespace {

constexpr std::uint32_t kRunFlag = 0x80000000u;
constexpr std::uint32_t kCountMask = 0x7fffffffu;
// Shorter repeats are kept as they are: a run costs two words.
constexpr int kMinRun = 3;

}  // namespace

PackedBitmapPtr PackedBitmap::pack(const Bitmap& bitmap) {
    PackedBitmapPtr packed(new PackedBitmap(bitmap.width(), bitmap.height()));
    const SDL_Surface* s = bitmap.surface();
    auto& data = packed->data_;
    packed->rowStart_.reserve(static_cast<std::size_t>(packed->height_) + 1);
    for (int y = 0; y < packed->height_; ++y) {
        packed->rowStart_.push_back(data.size());
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                                 static_cast<std::size_t>(y) * s->pitch);
        const int w = packed->width_;
        int x = 0;
        while (x < w) {
            int end = x + 1;
            while (end < w && row[end] == row[x]) ++end;
            if (end - x >= kMinRun) {
                data.push_back(kRunFlag | static_cast<std::uint32_t>(end - x));
                data.push_back(row[x]);
                x = end;
                continue;
            }
            // A span of pixels as they are, up to the next run worth coding.
            int stop = end;
            while (stop < w) {
                int next = stop + 1;
                while (next < w && row[next] == row[stop]) ++next;
                if (next - stop >= kMinRun) break;
                stop = next;
            }
            data.push_back(static_cast<std::uint32_t>(stop - x));
            data.insert(data.end(), row + x, row + stop);
            x = stop;
        }
    }
    packed->rowStart_.push_back(data.size());
    data.shrink_to_fit();
    return packed;
}

void PackedBitmap::unpackRow(int y, std::uint32_t* out) const {
    const std::uint32_t* p = data_.data() + rowStart_[static_cast<std::size_t>(y)];
    const std::uint32_t* end = data_.data() + rowStart_[static_cast<std::size_t>(y) + 1];
    while (p < end) {
        const std::uint32_t count = *p & kCountMask;
        if (*p & kRunFlag) {
            std::fill_n(out, count, p[1]);
            p += 2;
        } else {
            std::copy_n(p + 1, count, out);
            p += 1 + count;
        }
        out += count;
    }
}

std::uint32_t PackedBitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    std::vector<std::uint32_t> row(static_cast<std::size_t>(width_));
    unpackRow(y, row.data());
    return row[static_cast<std::size_t>(x)];
}

BitmapPtr PackedBitmap::copyRegion(int x, int y, int w, int h, int outW, int outH) const {
    outW = std::max(1, outW);
    outH = std::max(1, outH);
    BitmapPtr out = Bitmap::create(outW, outH);
    if (!out) return nullptr;
    std::vector<std::uint32_t> row(static_cast<std::size_t>(width_));
    int unpacked = -1;  // the row in `row`
    // Nearest neighbour: each target pixel takes the source pixel under its centre.
    for (int ty = 0; ty < outH; ++ty) {
        const int sy = y + static_cast<int>((ty + 0.5) * h / outH);
        if (sy < 0 || sy >= height_) continue;  // stays transparent
        if (sy != unpacked) {
            unpackRow(sy, row.data());
            unpacked = sy;
        }
        for (int tx = 0; tx < outW; ++tx) {
            const int sx = x + static_cast<int>((tx + 0.5) * w / outW);
            if (sx >= 0 && sx < width_) out->setPixel(tx, ty, row[static_cast<std::size_t>(sx)]);
        }
    }
    return out;
}

}  // namespace plat
