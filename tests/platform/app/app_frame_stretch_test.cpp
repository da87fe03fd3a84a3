// The CPU stretch of stage frames over the window: linear on each axis, redoing only changed rows.
#include "platform/app/FrameStretch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

using plat::FrameStretch;

namespace {

using Window = std::vector<std::uint32_t>;

void fill(FrameStretch& s, const std::vector<std::uint32_t>& frame) {
    std::copy(frame.begin(), frame.end(), s.frame());
}

// Applies an update's rows to a window kept between frames, as the window surface keeps them.
FrameStretch::Rows apply(FrameStretch& s, Window& window, bool all = false) {
    const FrameStretch::Rows rows = s.update(all);
    if (!rows.empty())
        s.write(rows, window.data() + static_cast<std::size_t>(rows.first) * s.windowWidth(), s.windowWidth() * 4);
    return rows;
}

std::vector<std::uint32_t> noise(int w, int h, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(w) * h);
    for (auto& p : frame) p = 0xff000000u | (random() & 0xffffffu);
    return frame;
}

int channel(std::uint32_t p, int c) { return static_cast<int>((p >> (8 * c)) & 0xff); }

}  // namespace

TEST(FrameStretch, FlatColourStaysExactAndSameSizeCopies) {
    FrameStretch s(80, 48, 128, 80);
    Window window(128 * 80);
    fill(s, std::vector<std::uint32_t>(80 * 48, 0xff3a7bd5u));
    apply(s, window, true);
    EXPECT_TRUE(std::all_of(window.begin(), window.end(), [](std::uint32_t p) { return p == 0xff3a7bd5u; }));

    FrameStretch same(33, 7, 33, 7);
    Window copy(33 * 7);
    const auto frame = noise(33, 7, 3);
    fill(same, frame);
    apply(same, copy, true);
    EXPECT_EQ(copy, frame);
}

TEST(FrameStretch, BlendsNeighboursLinearlyOnEachAxis) {
    // Black left half, white right half, 4 pixels wide, stretched to 8 across and 3 down.
    FrameStretch s(4, 1, 8, 3);
    Window window(8 * 3);
    fill(s, {0xff000000u, 0xff000000u, 0xffffffffu, 0xffffffffu});
    apply(s, window, true);
    // Output x samples the source at (x + 0.5) / 2 - 0.5: 1.25 lies between pixels 1 and 2.
    const int expected[8] = {0, 0, 0, 64, 191, 255, 255, 255};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 8; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(channel(window[static_cast<std::size_t>(y) * 8 + x], c), expected[x], 1) << x << "," << y;
}

TEST(FrameStretch, OnlyChangedRowsAreRedoneAndTheResultIsTheWholeStretch) {
    const int w = 80, h = 48, ww = 128, wh = 80;
    FrameStretch s(w, h, ww, wh);
    Window window(static_cast<std::size_t>(ww) * wh);
    auto frame = noise(w, h, 1);
    fill(s, frame);
    apply(s, window, true);

    fill(s, frame);
    EXPECT_TRUE(apply(s, window).empty()) << "an unchanged frame redoes nothing";

    frame[static_cast<std::size_t>(20) * w + 5] ^= 0x00ffffffu;  // one pixel of stage row 20
    fill(s, frame);
    const FrameStretch::Rows rows = apply(s, window);
    ASSERT_FALSE(rows.empty());
    // Window row d samples the stage at (d + 0.5) * 0.6 - 0.5: row 20 feeds rows 32 to 35.
    EXPECT_GE(rows.first, 32);
    EXPECT_LE(rows.last, 36);

    // Several changes later, the window is what a fresh stretch of the last frame gives.
    for (unsigned round = 0; round < 4; ++round) {
        const auto other = noise(w, h, 10 + round);
        for (int y = static_cast<int>(round) * 9; y < static_cast<int>(round) * 9 + 5; ++y)
            std::copy_n(other.begin() + y * w, w, frame.begin() + y * w);
        fill(s, frame);
        apply(s, window);
    }
    FrameStretch fresh(w, h, ww, wh);
    Window expected(window.size());
    fill(fresh, frame);
    apply(fresh, expected, true);
    EXPECT_EQ(window, expected);
}
