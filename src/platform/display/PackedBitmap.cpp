#include "platform/display/PackedBitmap.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {

namespace {

constexpr std::uint32_t kRunFlag = 0x80000000u;
constexpr std::uint32_t kCountMask = 0x7fffffffu;
// Shorter repeats are kept as they are: a run costs two words.
constexpr int kMinRun = 3;
// Coded rows are written into blocks of this many words (1 MiB), a block at a time.
constexpr std::size_t kBlockWords = 256 * 1024;

// Where the run of row[x] ends: the first pixel after x of another value, or w. The hottest
// loop of coding, so four pixels are compared at a time where the processor can.
int runFrom(const std::uint32_t* row, int x, int w) {
    const std::uint32_t value = row[x];
    int end = x + 1;
#if defined(__SSE2__)
    const __m128i same = _mm_set1_epi32(static_cast<int>(value));
    for (; end + 4 <= w; end += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + end));
        const int equal = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(four, same)));
        if (equal != 0xf) return end + __builtin_ctz(static_cast<unsigned>(~equal));
    }
#endif
    while (end < w && row[end] == value) ++end;
    return end;
}

// Codes a row of w pixels at `out`; returns the words written. That is at most w + 1: a run
// takes two words for three pixels or more, a span as it is one word more than its pixels,
// and two spans as they are never follow each other.
std::size_t codeRow(const std::uint32_t* row, int w, std::uint32_t* out) {
    std::uint32_t* at = out;
    int x = 0;
    while (x < w) {
        const int end = runFrom(row, x, w);
        if (end - x >= kMinRun) {
            *at++ = kRunFlag | static_cast<std::uint32_t>(end - x);
            *at++ = row[x];
            x = end;
            continue;
        }
        // A span of pixels as they are, up to the next run worth coding.
        int stop = end;
        while (stop < w) {
            const int next = runFrom(row, stop, w);
            if (next - stop >= kMinRun) break;
            stop = next;
        }
        *at++ = static_cast<std::uint32_t>(stop - x);
        at = std::copy(row + x, row + stop, at);
        x = stop;
    }
    return static_cast<std::size_t>(at - out);
}

}  // namespace

PackedBitmap::Builder::Builder(int width, int height)
    : packed_(new PackedBitmap(std::max(1, width), std::max(1, height))) {
    packed_->rows_.reserve(static_cast<std::size_t>(packed_->height_));
}

bool PackedBitmap::Builder::addRow(const std::uint32_t* row) { return packed_ && packed_->addRow(row); }

PackedBitmapPtr PackedBitmap::Builder::finish() {
    if (!packed_ || packed_->rows_.size() != static_cast<std::size_t>(packed_->height_)) return nullptr;
    packed_->trimLastBlock();
    return std::move(packed_);
}

PackedBitmapPtr PackedBitmap::pack(const Bitmap& bitmap) {
    Builder builder(bitmap.width(), bitmap.height());
    for (int y = 0; y < bitmap.height(); ++y)
        if (!builder.addRow(bitmap.row(y))) return nullptr;
    return builder.finish();
}

bool PackedBitmap::addRow(const std::uint32_t* row) {
    if (rows_.size() >= static_cast<std::size_t>(height_)) return false;
    const std::size_t most = static_cast<std::size_t>(width_) + 1;
    if (blocks_.empty() || blockWords_ - used_ < most) {
        trimLastBlock();
        const std::size_t rowsLeft = static_cast<std::size_t>(height_) - rows_.size();
        const std::size_t words = std::max(most, std::min(kBlockWords, rowsLeft * most));
        auto* block = static_cast<std::uint32_t*>(std::malloc(words * sizeof(std::uint32_t)));
        if (!block) return false;
        blocks_.emplace_back(block);
        blockWords_ = words;
        used_ = 0;
        bytes_ += words * sizeof(std::uint32_t);
    }
    const std::size_t words = codeRow(row, width_, blocks_.back().get() + used_);
    rows_.push_back({static_cast<std::uint32_t>(blocks_.size() - 1), static_cast<std::uint32_t>(used_),
                     static_cast<std::uint32_t>(words)});
    used_ += words;
    return true;
}

// Gives back the end of the last block that no row took (rows find their words by offset, so
// the block may move).
void PackedBitmap::trimLastBlock() {
    if (blocks_.empty() || used_ == blockWords_ || used_ == 0) return;
    void* trimmed = std::realloc(blocks_.back().get(), used_ * sizeof(std::uint32_t));
    if (!trimmed) return;
    (void)blocks_.back().release();
    blocks_.back().reset(static_cast<std::uint32_t*>(trimmed));
    bytes_ -= (blockWords_ - used_) * sizeof(std::uint32_t);
    blockWords_ = used_;
}

void PackedBitmap::unpackRow(int y, int from, int to, std::uint32_t* out) const {
    const Row& r = rows_[static_cast<std::size_t>(y)];
    const std::uint32_t* p = blocks_[r.block].get() + r.offset;
    const std::uint32_t* end = p + r.words;
    for (int at = 0; p < end && at < to;) {
        const int count = static_cast<int>(*p & kCountMask);
        const bool run = (*p & kRunFlag) != 0;
        const int lo = std::max(at, from), hi = std::min(at + count, to);
        if (lo < hi) {
            if (run)
                std::fill_n(out + (lo - from), hi - lo, p[1]);
            else
                std::copy_n(p + 1 + (lo - at), hi - lo, out + (lo - from));
        }
        p += run ? 2 : 1 + count;
        at += count;
    }
}

std::uint32_t PackedBitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    std::uint32_t p = 0;
    unpackRow(y, x, x + 1, &p);
    return p;
}

BitmapPtr PackedBitmap::copyRegion(int x, int y, int w, int h, int outW, int outH) const {
    std::vector<std::uint32_t> row(static_cast<std::size_t>(width_));
    return Bitmap::cut(width_, height_, x, y, w, h, outW, outH, [&](int sy, int from, int to) {
        unpackRow(sy, from, to, row.data());
        return row.data();
    });
}

}  // namespace plat
