// Stretches stage-sized frames over the window with a linear filter on each axis, on the CPU, and
// redoes only the window rows whose stage rows changed since the last frame.
#pragma once
#include <cstdint>
#include <vector>

namespace plat {

class FrameStretch {
public:
    // Window rows [first, last); empty when first == last.
    struct Rows {
        int first = 0, last = 0;
        bool empty() const { return first >= last; }
    };

    FrameStretch(int stageWidth, int stageHeight, int windowWidth, int windowHeight);

    int stageWidth() const { return srcW_; }
    int stageHeight() const { return srcH_; }
    int windowWidth() const { return dstW_; }
    int windowHeight() const { return dstH_; }

    // Where the next stage frame goes: stageWidth() x stageHeight() pixels, 32 bits, rows packed.
    std::uint32_t* frame() { return current_.data(); }
    // Takes the frame in: compares it with the last one (every row counts as changed when `all`)
    // and returns the window rows that differ from what write() last gave.
    Rows update(bool all);
    // Writes the given window rows, from the last update; `out` is row `rows.first`, `pitch` bytes
    // from one row to the next.
    void write(Rows rows, void* out, int pitch) const;

private:
    struct Axis {
        std::vector<int> near, far;         // the two source pixels an output pixel lies between
        std::vector<std::uint16_t> weight;  // of the far one, 0..256
    };
    static Axis axis(int source, int target);
    void stretchRow(int y);

    int srcW_, srcH_, dstW_, dstH_;
    Axis x_, y_;
    std::vector<std::uint16_t> byteWeight_;  // x_.weight for each byte of an output row
    std::vector<std::uint32_t> current_, previous_;
    std::vector<std::uint32_t> wide_;  // each stage row stretched to the window's width
    std::vector<std::uint32_t> nearRow_, farRow_;
    std::vector<bool> changed_;  // stage rows changed in the last update
    bool first_ = true;
};

}  // namespace plat
