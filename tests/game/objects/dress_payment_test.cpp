// What a served dress customer pays, and the dress level table.
#include <gtest/gtest.h>

#include "objects/DressPayment.h"
#include "scenes/DressLevelTable.h"

namespace {

// Flags 0..6 are upItem1..7, 7..20 upUpgrade1..14.
DressPayment::Flags flags(std::initializer_list<int> upItems, std::initializer_list<int> upUpgrades) {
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

TEST(DressPayment, AmountTable) {
    struct Case {
        const char* what;
        int dress, bag, wait, level;
        DressPayment::Flags owned;
        int pay;
    };
    const Case cases[] = {
        {"level 5, dress 3, bag 2, wait 6, nothing owned", 3, 2, 6, 5, {}, 131},
        {"the same with every flag", 3, 2, 6, 5, all(), 259},
        {"ten flags: seven items and three page-one upgrades", 3, 2, 6, 5, flags({1, 2, 3, 4, 5, 6, 7}, {1, 2, 3}),
         131 + 50 + 12},
        {"only upUpgrade14", 3, 2, 6, 5, flags({}, {14}), 151},
        {"only upUpgrade13", 3, 2, 6, 5, flags({}, {13}), 141},
        {"only upUpgrade12", 3, 2, 6, 5, flags({}, {12}), 135},
        {"the wait is capped at 25", 1, 1, 42, 2, {}, 28},
        {"a full penalty from two waits", 1, 1, 25, 2, {}, 28},
        {"the dearest sale", 6, 3, 0, 25, all(), 406},
        {"guided level, dress 4, bag 1", 4, 1, 0, 1, {}, 40 * 4 + 12},
        {"nine flags give no ten-flag bonus", 2, 1, 0, 3, flags({1, 2, 3, 4, 5, 6, 7}, {13, 14}), 80 + 1 + 13 + 30},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DressPayment::amount(c.dress, c.bag, c.wait, c.level, c.owned), c.pay) << c.what;
}

TEST(DressLevelTable, SecondsTargetsAndArrivalGaps) {
    struct Case {
        int level, seconds, target, targetUpgraded, gapBase;
    };
    const Case cases[] = {
        {1, 10, 25, 25, 500},       {2, 60, 125, 125, 500},     {3, 80, 200, 200, 500},     {4, 80, 280, 280, 500},
        {5, 80, 350, 350, 400},     {6, 80, 450, 450, 400},     {7, 100, 550, 550, 400},    {8, 100, 650, 650, 300},
        {9, 100, 750, 750, 300},    {10, 100, 900, 900, 300},   {11, 133, 1230, 1450, 300}, {18, 154, 1440, 1800, 300},
        {24, 172, 1620, 2100, 300}, {25, 175, 1650, 2150, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(DressLevelTable::seconds(c.level), c.seconds);
        EXPECT_EQ(DressLevelTable::target(c.level, false), c.target);
        EXPECT_EQ(DressLevelTable::target(c.level, true), c.targetUpgraded);
        EXPECT_EQ(DressLevelTable::arrivalBase(c.level), c.gapBase);
    }
    // Levels outside the table are read as the nearest level.
    EXPECT_EQ(DressLevelTable::seconds(0), 10);
    EXPECT_EQ(DressLevelTable::seconds(99), 175);
}
