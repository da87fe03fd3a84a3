/*
 * Scales a frame in two passes: update() stretches each changed stage row to the window's width
 * and keeps it, and write() blends two kept rows into each window row asked for. The caller fills
 * frame(), calls update(), then hands the rows it returned to write(). update() swaps the two
 * frame buffers, so frame() must be called again for each frame and the whole picture written,
 * since that buffer holds older pixels.
 */
#include "platform/app/FrameStretch.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plat {

namespace {

// Blends two rows byte by byte, `weight` (0..256) of `far`: one weight for the whole row, so the
// compiler makes vector code of it (this file is built with -O3).
void blendRows(const std::uint8_t* near, const std::uint8_t* far, std::uint8_t* out, std::uint16_t weight, int bytes) {
    const std::uint16_t keep = static_cast<std::uint16_t>(256 - weight);
    // The two weights add up to 256, so the sum is at most 255 * 256 = 65280 and the shift brings
    // it back to a byte: 10 and 20 at weight 128 give 3840 >> 8 = 15.
    for (int i = 0; i < bytes; ++i) out[i] = static_cast<std::uint8_t>((near[i] * keep + far[i] * weight) >> 8);
}

// The same with a weight per byte.
void blendBytes(const std::uint8_t* near, const std::uint8_t* far, std::uint8_t* out, const std::uint16_t* weight,
                int bytes) {
    for (int i = 0; i < bytes; ++i)
        out[i] = static_cast<std::uint8_t>((near[i] * (256 - weight[i]) + far[i] * weight[i]) >> 8);
}

}  // namespace

FrameStretch::FrameStretch(int stageWidth, int stageHeight, int windowWidth, int windowHeight)
    : srcW_(std::max(1, stageWidth)),
      srcH_(std::max(1, stageHeight)),
      dstW_(std::max(1, windowWidth)),
      dstH_(std::max(1, windowHeight)),
      x_(axis(srcW_, dstW_)),
      y_(axis(srcH_, dstH_)),
      current_(static_cast<std::size_t>(srcW_) * srcH_),
      previous_(current_.size()),
      wide_(static_cast<std::size_t>(dstW_) * srcH_),
      nearRow_(static_cast<std::size_t>(dstW_)),
      farRow_(static_cast<std::size_t>(dstW_)),
      changed_(static_cast<std::size_t>(srcH_), true) {
    byteWeight_.resize(static_cast<std::size_t>(dstW_) * 4);
    for (std::size_t i = 0; i < byteWeight_.size(); ++i) byteWeight_[i] = x_.weight[i / 4];
}

// Output pixel d samples the source at (d + 0.5) * source / target - 0.5, held inside the picture.
FrameStretch::Axis FrameStretch::axis(int source, int target) {
    Axis a;
    a.near.resize(static_cast<std::size_t>(target));
    a.far.resize(a.near.size());
    a.weight.resize(a.near.size());
    for (int d = 0; d < target; ++d) {
        // Stretching 2 pixels to 4 gives -0.25, 0.25, 0.75 and 1.25, held to 0, 0.25, 0.75 and 1,
        // so the weights are 0, 64, 192 and 0.
        const double at = std::clamp((d + 0.5) * source / target - 0.5, 0.0, static_cast<double>(source - 1));
        int near = static_cast<int>(std::floor(at));
        int weight = static_cast<int>(std::lround((at - near) * 256));
        // A fraction that rounds up to 256 is the next pixel alone. The step stays inside the
        // source, as a fraction above zero means the position is below source - 1.
        if (weight >= 256) {
            ++near;
            weight = 0;
        }
        const auto i = static_cast<std::size_t>(d);
        a.near[i] = near;
        a.far[i] = std::min(near + 1, source - 1);
        a.weight[i] = static_cast<std::uint16_t>(weight);
    }
    return a;
}

void FrameStretch::stretchRow(int y) {
    const std::uint32_t* src = current_.data() + static_cast<std::size_t>(y) * srcW_;
    for (int d = 0; d < dstW_; ++d) {
        const auto i = static_cast<std::size_t>(d);
        nearRow_[i] = src[x_.near[i]];
        farRow_[i] = src[x_.far[i]];
    }
    blendBytes(reinterpret_cast<const std::uint8_t*>(nearRow_.data()),
               reinterpret_cast<const std::uint8_t*>(farRow_.data()),
               reinterpret_cast<std::uint8_t*>(wide_.data() + static_cast<std::size_t>(y) * dstW_), byteWeight_.data(),
               dstW_ * 4);
}

FrameStretch::Rows FrameStretch::update(bool all) {
    all = all || first_;
    first_ = false;
    const std::size_t rowBytes = static_cast<std::size_t>(srcW_) * sizeof(std::uint32_t);
    bool any = false;
    for (int y = 0; y < srcH_; ++y) {
        const std::size_t at = static_cast<std::size_t>(y) * srcW_;
        const bool changed = all || std::memcmp(current_.data() + at, previous_.data() + at, rowBytes) != 0;
        changed_[static_cast<std::size_t>(y)] = changed;
        if (!changed) continue;
        any = true;
        stretchRow(y);
    }
    // What came in is now what is on screen; the next frame is read over the older one.
    std::swap(current_, previous_);
    Rows rows{dstH_, 0};
    if (!any) return {};
    for (int d = 0; d < dstH_; ++d) {
        const auto i = static_cast<std::size_t>(d);
        // The result is one span, so unchanged rows between two changed ones are included. When
        // shrinking, a changed stage row may feed no window row: with 4 rows to 1, only rows 1 and
        // 2 are sampled, so a change in row 0 alone leaves first above last, which empty() also
        // reports.
        if (!changed_[static_cast<std::size_t>(y_.near[i])] && !changed_[static_cast<std::size_t>(y_.far[i])]) continue;
        rows.first = std::min(rows.first, d);
        rows.last = d + 1;
    }
    return rows;
}

void FrameStretch::write(Rows rows, void* out, int pitch) const {
    auto* line = static_cast<std::uint8_t*>(out);
    for (int d = rows.first; d < rows.last; ++d, line += pitch) {
        const auto i = static_cast<std::size_t>(d);
        const auto* near =
            reinterpret_cast<const std::uint8_t*>(wide_.data() + static_cast<std::size_t>(y_.near[i]) * dstW_);
        const auto* far =
            reinterpret_cast<const std::uint8_t*>(wide_.data() + static_cast<std::size_t>(y_.far[i]) * dstW_);
        // Weight 0 means the near row alone, so a plain copy gives the same bytes as the blend.
        if (y_.weight[i] == 0)
            std::memcpy(line, near, static_cast<std::size_t>(dstW_) * 4);
        else
            blendRows(near, far, line, y_.weight[i], dstW_ * 4);
    }
}

}  // namespace plat
