// Where a customer's bubble goes: the first spot clear of the props, else the least covering one.
#include <gtest/gtest.h>

#include <vector>

#include "objects/BubbleSpot.h"

// Tables of hand-made rectangles, given as x, y, width and height, go through the static functions
// of BubbleSpot and the results are compared exactly. pick returns the index of the chosen spot,
// overlap the area shared by two rectangles, and intoScreen the move that brings a rectangle back
// on the screen. No state passes from one case to the next, so rows can be added or reordered
// freely.
TEST(BubbleSpot, PicksTheFirstClearSpotElseTheLeastCovering) {
    // The prop spans 100 to 150 on both axes. In the fourth case the spots cover 20 x 20 = 400, 10
    // x 10 = 100 and 15 x 15 = 225 of it, so index 1 wins. A spot at 130, 80 of height 20 ends
    // exactly where the prop begins and covers 0.
    const plat::Rect prop{100, 100, 50, 50};
    struct Case {
        const char* what;
        std::vector<plat::Rect> spots;
        std::size_t picked;
    };
    const Case cases[] = {
        {.what = "the first spot is clear", .spots = {{0, 0, 20, 20}, {200, 200, 20, 20}}, .picked = 0},
        {.what = "the first covers the prop, the second is clear",
         .spots = {{90, 90, 20, 20}, {200, 200, 20, 20}},
         .picked = 1},
        {.what = "touching edges cover nothing", .spots = {{130, 80, 20, 20}, {0, 0, 20, 20}}, .picked = 0},
        {.what = "all cover: the one covering least",
         .spots = {{100, 100, 20, 20}, {140, 140, 20, 20}, {95, 95, 20, 20}},
         .picked = 1},
        {.what = "all cover alike: the first of them", .spots = {{100, 100, 10, 10}, {130, 130, 10, 10}}, .picked = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BubbleSpot::pick(c.spots, std::vector<plat::Rect>{prop}), c.picked);
    }
}

TEST(BubbleSpot, CoverCountsEveryPropItLiesOn) {
    const std::vector<plat::Rect> props = {{0, 0, 10, 10}, {20, 0, 10, 10}};
    // The first spot lies on both props (25 + 25), the second on one of them (40): less of
    // either prop than the second, but more in all.
    const std::vector<plat::Rect> spots = {{5, 5, 20, 10}, {22, 0, 4, 10}};
    EXPECT_EQ(BubbleSpot::overlap(spots[0], props[0]) + BubbleSpot::overlap(spots[0], props[1]), 50.f);
    // The sums are 50 against 40. Comparing the largest single overlap instead, 25 against 40,
    // would pick index 0.
    EXPECT_EQ(BubbleSpot::pick(spots, props), 1u);
}

TEST(BubbleSpot, ShiftsASpotBackOnTheScreen) {
    const plat::Rect screen{0, 0, 480, 320};
    struct Case {
        const char* what;
        plat::Rect spot;
        float dx, dy;
    };
    // The two axes are corrected independently. A right edge at 460 + 40 = 500 lies 20 past 480,
    // and a bottom at 300 + 30 = 330 lies 10 past 320. A spot too wide to fit overhangs both
    // sides, and there the left edge wins.
    const Case cases[] = {
        {.what = "inside", .spot = {10, 10, 40, 30}, .dx = 0, .dy = 0},
        {.what = "over the top", .spot = {10, -6, 40, 30}, .dx = 0, .dy = 6},
        {.what = "past the right edge", .spot = {460, 100, 40, 30}, .dx = -20, .dy = 0},
        {.what = "past the left and bottom edges", .spot = {-3, 300, 40, 30}, .dx = 3, .dy = -10},
        {.what = "wider than the screen: its left edge on the screen's", .spot = {-10, 0, 500, 30}, .dx = 10, .dy = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const plat::Point move = BubbleSpot::intoScreen(c.spot, screen);
        EXPECT_EQ(move.x, c.dx);
        EXPECT_EQ(move.y, c.dy);
    }
}
