// The jewellery shop's level table: the clock's seconds and the money target of every row.
#include <gtest/gtest.h>

#include "jewelery/JewelLevelTable.h"

TEST(JewelLevelTable, SecondsAndTargetsByRow) {
    struct Case {
        int level, seconds;
        double target;
    };
    const Case cases[] = {
        {.level = 1, .seconds = 10, .target = 25},    {.level = 2, .seconds = 30, .target = 100},
        {.level = 3, .seconds = 50, .target = 200},   {.level = 4, .seconds = 50, .target = 400},
        {.level = 5, .seconds = 60, .target = 500},   {.level = 10, .seconds = 60, .target = 1000},
        {.level = 11, .seconds = 60, .target = 1330}, {.level = 25, .seconds = 60, .target = 1750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(JewelLevelTable::seconds(c.level), c.seconds);
        EXPECT_DOUBLE_EQ(JewelLevelTable::target(c.level), c.target);
    }
    // Levels outside the table are read as the nearest level, as in the dress shop.
    EXPECT_EQ(JewelLevelTable::seconds(0), 10);
    EXPECT_DOUBLE_EQ(JewelLevelTable::target(99), 1750);
}
