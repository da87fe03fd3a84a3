// The jewellery shop's level table: the clock's seconds, the money target and the arrival gap of every row.
#include <gtest/gtest.h>

#include "jewelery/JewelLevelTable.h"

TEST(JewelLevelTable, SecondsTargetsAndArrivalGaps) {
    struct Case {
        int level, seconds;
        double target;
        int gapBase;
    };
    const Case cases[] = {
        {.level = 1, .seconds = 10, .target = 25, .gapBase = 200},
        {.level = 2, .seconds = 30, .target = 100, .gapBase = 200},
        {.level = 3, .seconds = 50, .target = 200, .gapBase = 200},
        {.level = 4, .seconds = 50, .target = 400, .gapBase = 150},
        {.level = 5, .seconds = 60, .target = 500, .gapBase = 150},
        {.level = 10, .seconds = 60, .target = 1000, .gapBase = 100},
        {.level = 11, .seconds = 60, .target = 1330, .gapBase = 100},
        {.level = 25, .seconds = 60, .target = 1750, .gapBase = 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(JewelLevelTable::seconds(c.level), c.seconds);
        EXPECT_DOUBLE_EQ(JewelLevelTable::target(c.level), c.target);
        EXPECT_EQ(JewelLevelTable::arrivalBase(c.level), c.gapBase);
    }
    // Levels outside the table are read as the nearest level, as in the dress shop.
    EXPECT_EQ(JewelLevelTable::seconds(0), 10);
    EXPECT_DOUBLE_EQ(JewelLevelTable::target(99), 1750);
    EXPECT_EQ(JewelLevelTable::arrivalBase(-3), 200);
}
