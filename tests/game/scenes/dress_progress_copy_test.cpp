// The play scene's copy of the saved progress into the shared state, with defaults and checks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "scenes/GameScene.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

// Each row of the table is a saved record together with the shared values that loadgames1() must
// make of it. The loop resets the shared state, puts the record into Settings::progressObject,
// lets a play scene copy it and compares GameVars field by field. The rows go from an empty record
// through plain values to zeros, wrong kinds and numbers out of range, where a default or a limit
// takes the place of what was stored.
TEST(DressProgressCopy, DefaultsAndCheckedValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::map<std::string, ProgressValue> record = {};
        int level, storelevel, storejewellevel, checkPlayed;
        double money, forBag1, forMatSmall;
        bool upItem3;
    };
    const Case cases[] = {
        {.what = "an empty record gives the defaults",
         .level = 1,
         .storelevel = 1,
         .storejewellevel = 1,
         .checkPlayed = 1,
         .money = 0,
         .forBag1 = 1,
         .forMatSmall = 0,
         .upItem3 = false},
        {.what = "stored values",
         .record = {{"levels", 7.0},
                    {"storelevel", 9.0},
                    {"storejewellevel", 3.0},
                    {"checkPlayed", 2.0},
                    {"score", 420.0},
                    {"forBag1", 2.0},
                    {"forMatSmall", 1.0},
                    {"upItem3", std::string("true")}},
         .level = 7,
         .storelevel = 9,
         .storejewellevel = 3,
         .checkPlayed = 2,
         .money = 420,
         .forBag1 = 2,
         .forMatSmall = 1,
         .upItem3 = true},
        {.what = "zeros that count as absent",
         .record = {{"storejewellevel", 0.0}, {"checkPlayed", 0.0}},
         .level = 1,
         .storelevel = 1,
         .storejewellevel = 1,
         .checkPlayed = 1,
         .money = 0,
         .forBag1 = 1,
         .forMatSmall = 0,
         .upItem3 = false},
        {.what = "a level that is not a number",
         .record = {{"levels", std::string("abc")}, {"score", nan}},
         .level = 1,
         .storelevel = 1,
         .storejewellevel = 1,
         .checkPlayed = 1,
         .money = 0,
         .forBag1 = 1,
         .forMatSmall = 0,
         .upItem3 = false},
        {.what = "levels out of range are clamped",
         .record = {{"levels", 40.0}, {"storelevel", -3.0}},
         .level = 25,
         .storelevel = 1,
         .storejewellevel = 1,
         .checkPlayed = 1,
         .money = 0,
         .forBag1 = 1,
         .forMatSmall = 0,
         .upItem3 = false},
        {.what = "negative money and odd choices",
         .record = {{"score", -5.0}, {"forMatSmall", 7.0}, {"upItem3", std::string("yes")}},
         .level = 1,
         .storelevel = 1,
         .storejewellevel = 1,
         .checkPlayed = 1,
         .money = 0,
         .forBag1 = 1,
         .forMatSmall = 0,
         .upItem3 = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameVars::resetToLaunch();
        // 13 differs from each level the rows expect (1, 7 and 25), so a copy that wrote to levels
        // as well as level would show below.
        GameVars::levels = 13;
        Settings::progressObject = c.record;
        GameScene scene(false);
        scene.loadgames1();
        // The saved field is called levels but lands in level: 7 stays 7, 40 comes down to 25 and
        // the text "abc" gives 1.
        EXPECT_EQ(GameVars::level, c.level);
        EXPECT_EQ(GameVars::storelevel, c.storelevel);
        EXPECT_EQ(GameVars::storejewellevel, c.storejewellevel);
        EXPECT_EQ(GameVars::checkPlayed, c.checkPlayed);
        // One saved field, score, feeds these three variables: 420 reaches each of them, while -5
        // and NaN both become 0.
        EXPECT_EQ(GameVars::gamescore, c.money);
        EXPECT_EQ(GameVars::cash, c.money);
        EXPECT_EQ(GameVars::score, c.money);
        EXPECT_EQ(GameVars::forBag[1], c.forBag1);
        EXPECT_EQ(GameVars::forMatSmall, c.forMatSmall);
        // The flag is saved as text, and "yes" does not count as "true".
        EXPECT_EQ(GameVars::upItem[3], c.upItem3);
        EXPECT_EQ(GameVars::levels, 13) << "levels is not touched by the copy";
    }
    // The record is static and outlives the test, so the last row's values would otherwise stay
    // there for whatever runs next.
    Settings::progressObject.clear();
}
