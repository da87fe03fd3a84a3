/*
 * Pins down the shared game state: its launch values, its price tables, what init clears and what
 * it leaves, and which field each enum value reaches. The state is static and outlives a test, so
 * the fixture puts it back to launch on both sides of every test. The purchase families are listed
 * once in a table of views onto the live arrays, and the flag checks loop over that table.
 * Identity is tested by comparing addresses, since two flags that both read false would look alike
 * by value.
 */
#include "utils/GameVars.h"

#include "support/TraceLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace {

// The purchase flag families: each one's name, count and members (slot 0 unused).
struct Family {
    GameVars::Purchase family;
    const char* name;
    // The highest valid number, not the array size: upItem has count 7 and 8 slots, because slot 0
    // is there but unused.
    int count;
    // A view, not a copy, so a write through GameVars::flag shows up here at once.
    std::span<bool> members;
};
const Family kFamilies[] = {
    {.family = GameVars::Purchase::UpItem, .name = "upItem", .count = 7, .members = GameVars::upItem},
    {.family = GameVars::Purchase::UpUpgrade, .name = "upUpgrade", .count = 14, .members = GameVars::upUpgrade},
    {.family = GameVars::Purchase::JewelUpItem, .name = "jewelupItem", .count = 28, .members = GameVars::jewelupItem},
};

// Resetting before the test guards against state left by other suites in the same program;
// resetting after it keeps these tests from leaking into them.
class GameVarsTest : public ::testing::Test {
protected:
    void SetUp() override { GameVars::resetToLaunch(); }
    void TearDown() override { GameVars::resetToLaunch(); }
};

TEST_F(GameVarsTest, LaunchValuesAndPriceTables) {
    struct Num {
        const char* name;
        double value;
        double expected;
    };
    // The values are read while this list is built, straight after the reset in SetUp. Counters
    // are widened to double so that one row type serves ints and doubles alike.
    const std::vector<Num> nums = {
        {.name = "level", .value = double(GameVars::level), .expected = 1},
        {.name = "levels", .value = double(GameVars::levels), .expected = 1},
        {.name = "storelevel", .value = double(GameVars::storelevel), .expected = 1},
        {.name = "jewellevel", .value = double(GameVars::jewellevel), .expected = 1},
        {.name = "jewellevels", .value = double(GameVars::jewellevels), .expected = 1},
        {.name = "storejewellevel", .value = double(GameVars::storejewellevel), .expected = 1},
        {.name = "checkPlayed", .value = double(GameVars::checkPlayed), .expected = 1},
        {.name = "score", .value = GameVars::score, .expected = 0},
        {.name = "jewelscore", .value = GameVars::jewelscore, .expected = 0},
        {.name = "gamescore", .value = GameVars::gamescore, .expected = 0},
        {.name = "cash", .value = GameVars::cash, .expected = 0},
        {.name = "timer", .value = double(GameVars::timer), .expected = 0},
        {.name = "scores", .value = GameVars::scores, .expected = 0},
        {.name = "targetscore", .value = GameVars::targetscore, .expected = 0},
        {.name = "forMatSmall", .value = GameVars::forMatSmall, .expected = 0},
        {.name = "forMatBig", .value = GameVars::forMatBig, .expected = 0},
        {.name = "forFlower", .value = GameVars::forFlower, .expected = 0},
        {.name = "forBag1", .value = GameVars::forBag[1], .expected = 1},
        {.name = "forBag2", .value = GameVars::forBag[2], .expected = 0},
        {.name = "forBag3", .value = GameVars::forBag[3], .expected = 0},
    };
    for (const auto& n : nums) EXPECT_EQ(n.value, n.expected) << n.name;
    EXPECT_FALSE(GameVars::newUpgrade);
    EXPECT_EQ(GameVars::startnewUpgrade, 0);
    EXPECT_FALSE(GameVars::levelOver);
    EXPECT_EQ(GameVars::gameRef, nullptr);

    for (const Family& f : kFamilies) {
        // This has to stop the test on failure, because the loop below indexes members up to
        // f.count.
        ASSERT_EQ(f.members.size(), static_cast<std::size_t>(f.count) + 1) << f.name;
        for (int n = 1; n <= f.count; ++n) {
            // Comparing addresses proves that number n maps to slot n. Comparing values could not,
            // as every flag is false at launch.
            EXPECT_EQ(&GameVars::flag(f.family, n), &f.members[static_cast<std::size_t>(n)]) << f.name << n;
            EXPECT_FALSE(GameVars::flag(f.family, n)) << f.name << n;
        }
    }

    // Row n: price n, upprice n, pricejewel n (0 where the family has no such entry).
    const std::vector<std::vector<double>> rows = {
        {400, 500, 500},   {500, 800, 500}, {1000, 1000, 500}, {2000, 2500, 800}, {2500, 1600, 800}, {1000, 1500, 800},
        {1500, 1700, 800}, {0, 1900, 1000}, {0, 2000, 1200},   {0, 2200, 1400},   {0, 2400, 500},    {0, 2600, 700},
        {0, 2800, 900},    {0, 3000, 1100}, {0, 0, 1000},      {0, 0, 1200},      {0, 0, 1400},      {0, 0, 1500},
        {0, 0, 1800},      {0, 0, 2000},    {0, 0, 2500},      {0, 0, 2800},      {0, 0, 3000},      {0, 0, 500},
        {0, 0, 800},       {0, 0, 1000},    {0, 0, 1500},      {0, 0, 2000}};
    const char* families[] = {"price", "upprice", "pricejewel"};
    // Runs one past the longest family, so number 29 must have no price in any of the three.
    for (int n = 1; n <= 29; ++n) {
        for (int f = 0; f < 3; ++f) {
            // Number n sits in row n - 1. For n = 8 the row is {0, 1900, 1000}: no price8, an
            // upprice8 of 1900 and a pricejewel8 of 1000.
            const double want = n <= 28 ? rows[std::size_t(n - 1)][std::size_t(f)] : 0;
            const auto got = GameVars::priceOf(families[f], n);
            // A 0 in the table means that the entry must be absent, not that the item is free.
            if (want == 0) {
                EXPECT_FALSE(got.has_value()) << families[f] << n;
            } else {
                // Stops before the dereference below when a price is missing.
                ASSERT_TRUE(got.has_value()) << families[f] << n;
                EXPECT_EQ(*got, want) << families[f] << n;
            }
        }
    }
    // Numbering starts at 1, so 0 has no price, and an unknown family name gives an empty result
    // too.
    EXPECT_FALSE(GameVars::priceOf("price", 0).has_value());
    EXPECT_FALSE(GameVars::priceOf("bogus", 1).has_value());
}

TEST_F(GameVarsTest, InitResetsProgressAndKeepsTheRest) {
    // Each value set here differs from its launch value, so a field that init forgot would be
    // caught below.
    GameVars::level = 9;
    GameVars::levels = 8;
    GameVars::storelevel = 7;
    GameVars::jewellevel = 6;
    GameVars::storejewellevel = 5;
    GameVars::checkPlayed = 2;
    GameVars::score = 10;
    GameVars::jewelscore = 11;
    GameVars::gamescore = 12;
    GameVars::cash = 13;
    GameVars::timer = 14;
    GameVars::targetscore = 15;
    // The last flag of each family is set, which catches a reset loop that stops one short.
    GameVars::upItem[7] = true;
    GameVars::upUpgrade[14] = true;
    GameVars::jewelupItem[28] = true;
    // Kept by init:
    GameVars::jewellevels = 7;
    GameVars::scores = 99;
    GameVars::levelOver = true;
    GameVars::newUpgrade = true;
    GameVars::startnewUpgrade = 2;
    GameVars::forMatSmall = 2;
    GameVars::forMatBig = 1;
    GameVars::forFlower = 2;
    GameVars::forBag = {0, 0, 2, 1};
    // Only the pointer's value matters: the test compares it and never follows it. Any address
    // that is not null can tell a kept gameRef from a cleared one.
    Game* root = reinterpret_cast<Game*>(&GameVars::level);
    GameVars::gameRef = root;

    GameVars::init();

    for (int v : {GameVars::level, GameVars::levels, GameVars::storelevel, GameVars::jewellevel,
                  GameVars::storejewellevel, GameVars::checkPlayed})
        EXPECT_EQ(v, 1);
    for (double v : {GameVars::score, GameVars::jewelscore, GameVars::gamescore, GameVars::cash, GameVars::targetscore,
                     double(GameVars::timer)})
        EXPECT_EQ(v, 0);
    EXPECT_FALSE(GameVars::upItem[7]);
    EXPECT_FALSE(GameVars::upUpgrade[14]);
    EXPECT_FALSE(GameVars::jewelupItem[28]);

    // jewellevels is kept although levels, its counterpart in the dress shop, goes back to 1
    // above.
    EXPECT_EQ(GameVars::jewellevels, 7);
    EXPECT_EQ(GameVars::scores, 99);
    EXPECT_TRUE(GameVars::levelOver);
    EXPECT_TRUE(GameVars::newUpgrade);
    EXPECT_EQ(GameVars::startnewUpgrade, 2);
    EXPECT_EQ(GameVars::forMatSmall, 2);
    EXPECT_EQ(GameVars::forMatBig, 1);
    EXPECT_EQ(GameVars::forFlower, 2);
    // The launch value of this bag is 1, so the 0 shows that init did not restore the default
    // choice.
    EXPECT_EQ(GameVars::forBag[1], 0);
    EXPECT_EQ(GameVars::forBag[2], 2);
    EXPECT_EQ(GameVars::forBag[3], 1);
    EXPECT_EQ(GameVars::gameRef, root);
}

TEST_F(GameVarsTest, EachDecorationIsItsOwnField) {
    using D = GameVars::Decoration;
    struct Case {
        D decoration;
        const char* name;
        double* field;
    };
    const Case cases[] = {{.decoration = D::MatSmall, .name = "forMatSmall", .field = &GameVars::forMatSmall},
                          {.decoration = D::MatBig, .name = "forMatBig", .field = &GameVars::forMatBig},
                          {.decoration = D::Flower, .name = "forFlower", .field = &GameVars::forFlower},
                          {.decoration = D::Bag1, .name = "forBag1", .field = &GameVars::forBag[1]},
                          {.decoration = D::Bag2, .name = "forBag2", .field = &GameVars::forBag[2]},
                          {.decoration = D::Bag3, .name = "forBag3", .field = &GameVars::forBag[3]}};
    // Addresses again: five of the six fields start at 0, so mixed-up decorations would pass a
    // check by value.
    for (const auto& c : cases) EXPECT_EQ(&GameVars::choice(c.decoration), c.field) << c.name;
}

// A number outside its family never reaches past the table: it gives a spare flag that reads
// false and keeps nothing written to it, and says so in a trace line.
TEST_F(GameVarsTest, AFlagNumberOutsideItsFamilyKeepsNothing) {
    for (const Family& f : kFamilies) {
        // Covers the unused slot 0, a negative number, the first number past the end (8 for
        // upItem) and one far outside.
        for (const int n : {0, -1, f.count + 1, 1000}) {
            SCOPED_TRACE(std::string(f.name) + std::to_string(n));
            const testsupport::TraceLines lines;
            bool& spare = GameVars::flag(f.family, n);
            // The text is taken before flag is called again below, so the line found must come
            // from the first call.
            const std::string trace = lines.text();
            EXPECT_NE(trace.find(std::string("no flag ") + f.name + std::to_string(n)), std::string::npos) << trace;
            EXPECT_FALSE(spare);
            // The spare flag must lie outside the family's own array, slot 0 included.
            EXPECT_TRUE(&spare < f.members.data() || &spare >= f.members.data() + f.members.size());
            spare = true;
            // The spare was just set to true, so a false here means that it is cleared whenever it
            // is handed out again.
            EXPECT_FALSE(GameVars::flag(f.family, n)) << "what was written is not kept";
            // Looks through all the families, not just f, because a stray write could land in a
            // neighbouring array.
            for (const Family& g : kFamilies)
                for (const bool member : g.members) EXPECT_FALSE(member) << g.name;
        }
    }
}

}  // namespace
