// What a served dress customer pays, and the dress level table.
#include <gtest/gtest.h>

#include "objects/DressPayment.h"
#include "scenes/DressLevelTable.h"

namespace {

// Flags 0..6 are upItem1..7, 7..20 upUpgrade1..14.
DressPayment::Flags flags(std::initializer_list<int> upItems, std::initializer_list<int> upUpgrades) {
    // The braces clear the array before the loops run, so only the numbers passed in are owned.
    // Arguments count from 1: upItem 7 sets index 6, upUpgrade 1 sets index 7 and upUpgrade 14
    // sets index 20. An upItem of 8 would land on upUpgrade1's place.
    DressPayment::Flags f{};
    for (int i : upItems) f[i - 1] = true;
    for (int u : upUpgrades) f[7 + u - 1] = true;
    return f;
}

DressPayment::Flags all() {
    DressPayment::Flags f{};
    f.fill(true);
    return f;
}

}  // namespace

// The expected sums fit 40 * dress + 10 + bag + level, less the wait up to 25, plus what the flags
// add. For dress 3, bag 2, level 5 and wait 6 that is 120 + 10 + 2 + 5 - 6 = 131. Upgrades 1 to 12
// add 4 apiece, 13 adds 10 and 14 adds 20, while items count only towards the 50 for ten flags.
// Every flag together gives 48 + 10 + 20 + 50 = 128, hence 259.
TEST(DressPayment, AmountTable) {
    struct Case {
        const char* what;
        int dress, bag, wait, level;
        // Rows that leave out .owned get this default, a cleared array, so their pay comes from
        // the sale alone.
        DressPayment::Flags owned = {};
        int pay;
    };
    const Case cases[] = {
        {.what = "level 5, dress 3, bag 2, wait 6, nothing owned",
         .dress = 3,
         .bag = 2,
         .wait = 6,
         .level = 5,
         .pay = 131},
        {.what = "the same with every flag", .dress = 3, .bag = 2, .wait = 6, .level = 5, .owned = all(), .pay = 259},
        {.what = "ten flags: seven items and three page-one upgrades",
         .dress = 3,
         .bag = 2,
         .wait = 6,
         .level = 5,
         .owned = flags({1, 2, 3, 4, 5, 6, 7}, {1, 2, 3}),
         .pay = 131 + 50 + 12},
        {.what = "only upUpgrade14", .dress = 3, .bag = 2, .wait = 6, .level = 5, .owned = flags({}, {14}), .pay = 151},
        {.what = "only upUpgrade13", .dress = 3, .bag = 2, .wait = 6, .level = 5, .owned = flags({}, {13}), .pay = 141},
        {.what = "only upUpgrade12", .dress = 3, .bag = 2, .wait = 6, .level = 5, .owned = flags({}, {12}), .pay = 135},
        {.what = "the wait is capped at 25", .dress = 1, .bag = 1, .wait = 42, .level = 2, .pay = 28},
        {.what = "a full penalty from two waits", .dress = 1, .bag = 1, .wait = 25, .level = 2, .pay = 28},
        {.what = "the dearest sale", .dress = 6, .bag = 3, .wait = 0, .level = 25, .owned = all(), .pay = 406},
        {.what = "guided level, dress 4, bag 1", .dress = 4, .bag = 1, .wait = 0, .level = 1, .pay = 40 * 4 + 12},
        {.what = "nine flags give no ten-flag bonus",
         .dress = 2,
         .bag = 1,
         .wait = 0,
         .level = 3,
         .owned = flags({1, 2, 3, 4, 5, 6, 7}, {13, 14}),
         .pay = 80 + 1 + 13 + 30},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DressPayment::amount(c.dress, c.bag, c.wait, c.level, c.owned), c.pay) << c.what;
}

// Up to level 10 the two targets are equal. The sampled levels from 11 on fit 100 + 3 * level
// seconds, a target of 900 + 30 * level, and 900 + 50 * level when upgraded. Level 18 gives 154,
// 1440 and 1800.
TEST(DressLevelTable, SecondsTargetsAndArrivalGaps) {
    struct Case {
        int level, seconds, target, targetUpgraded, gapBase;
    };
    const Case cases[] = {
        {.level = 1, .seconds = 10, .target = 25, .targetUpgraded = 25, .gapBase = 500},
        {.level = 2, .seconds = 60, .target = 125, .targetUpgraded = 125, .gapBase = 500},
        {.level = 3, .seconds = 80, .target = 200, .targetUpgraded = 200, .gapBase = 500},
        {.level = 4, .seconds = 80, .target = 280, .targetUpgraded = 280, .gapBase = 500},
        {.level = 5, .seconds = 80, .target = 350, .targetUpgraded = 350, .gapBase = 400},
        {.level = 6, .seconds = 80, .target = 450, .targetUpgraded = 450, .gapBase = 400},
        {.level = 7, .seconds = 100, .target = 550, .targetUpgraded = 550, .gapBase = 400},
        {.level = 8, .seconds = 100, .target = 650, .targetUpgraded = 650, .gapBase = 300},
        {.level = 9, .seconds = 100, .target = 750, .targetUpgraded = 750, .gapBase = 300},
        {.level = 10, .seconds = 100, .target = 900, .targetUpgraded = 900, .gapBase = 300},
        {.level = 11, .seconds = 133, .target = 1230, .targetUpgraded = 1450, .gapBase = 300},
        {.level = 18, .seconds = 154, .target = 1440, .targetUpgraded = 1800, .gapBase = 300},
        {.level = 24, .seconds = 172, .target = 1620, .targetUpgraded = 2100, .gapBase = 300},
        {.level = 25, .seconds = 175, .target = 1650, .targetUpgraded = 2150, .gapBase = 300},
    };
    for (const Case& c : cases) {
        // Puts the level into each failure message of this pass, since the four checks below do
        // not print it.
        SCOPED_TRACE(c.level);
        EXPECT_EQ(DressLevelTable::seconds(c.level), c.seconds);
        EXPECT_EQ(DressLevelTable::target(c.level, false), c.target);
        EXPECT_EQ(DressLevelTable::target(c.level, true), c.targetUpgraded);
        EXPECT_EQ(DressLevelTable::arrivalBase(c.level), c.gapBase);
    }
    // Levels outside the table are read as the nearest level.
    EXPECT_EQ(DressLevelTable::seconds(0), 10);
    // Level 99 reads as level 25, so the result is 175 and not the 397 that 100 + 3 * 99 would
    // give.
    EXPECT_EQ(DressLevelTable::seconds(99), 175);
}
