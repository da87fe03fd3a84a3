// The five copies of the saved progress into the shared state: one conversion per field, the
// per-reader defaults, and saves of one shop that keep the other shop's stored fields.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "DressScreensKit.h"
#include "MainMenu.h"
#include "jewelery/GameSceneJewel.h"
#include "jewelery/MenuSceneJewel.h"
#include "platform/display/Button.h"
#include "scenes/GameScene.h"
#include "scenes/MenuScene.h"
#include "screens/LevelMap.h"
#include "utils/GameVars.h"
#include "utils/ProgressCopy.h"
#include "utils/Settings.h"

namespace {

struct Reader {
    const char* name;
    std::function<void()> copy;
};

// Each scene's own copy, called the way the scene calls it.
const std::vector<Reader>& readers() {
    static const std::vector<Reader> all = {
        {"top menu", [] { MainMenu::loadGames(); }},
        {"dress menu", [] { MenuScene::loadGames(); }},
        {"dress play", [] { GameScene(false).loadgames1(); }},
        {"jewellery menu", [] { MenuSceneJewel::loadGames(); }},
        {"jewellery play", [] { GameSceneJewel().loadGames(); }},
    };
    return all;
}

constexpr unsigned kTop = 1, kDressMenu = 2, kDressPlay = 4, kJewelMenu = 8, kJewelPlay = 16;
constexpr unsigned kEvery = kTop | kDressMenu | kDressPlay | kJewelMenu | kJewelPlay;

class ProgressCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameVars::resetToLaunch();
        Settings::progressObject.clear();
    }
    void TearDown() override {
        GameVars::resetToLaunch();
        Settings::progressObject.clear();
    }
};

// Every reader that copies a field turns the same stored value into the same field value.
TEST_F(ProgressCopyTest, EveryReaderConvertsAStoredValueTheSameWay) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::map<std::string, ProgressValue> record;
        std::function<std::string()> field;
        std::string expected;
        unsigned readers;  // the readers that copy this field
    };
    auto num = [](const auto& f) { return [&f] { return Settings::numberText(static_cast<double>(f)); }; };
    const std::string bound = Settings::numberText(1e9);
    const std::vector<Case> cases = {
        {"page mark 2", {{"startnewUpgrade", std::string("2")}}, num(GameVars::startnewUpgrade), "2", kEvery},
        {"page mark 1", {{"startnewUpgrade", std::string("1")}}, num(GameVars::startnewUpgrade), "1", kEvery},
        {"page mark 26", {{"startnewUpgrade", std::string("26")}}, num(GameVars::startnewUpgrade), "0", kEvery},
        {"page mark none", {{"startnewUpgrade", std::monostate{}}}, num(GameVars::startnewUpgrade), "0", kEvery},
        {"jewellery money above the bound",
         {{"jewelscore", 5e9}},
         num(GameVars::jewelscore),
         bound,
         kTop | kDressPlay | kJewelMenu | kJewelPlay},
        {"jewellery money at the bound",
         {{"jewelscore", 1e9}},
         num(GameVars::jewelscore),
         bound,
         kTop | kDressPlay | kJewelMenu | kJewelPlay},
        {"jewellery money below 0",
         {{"jewelscore", -3.0}},
         num(GameVars::jewelscore),
         "0",
         kTop | kDressPlay | kJewelMenu | kJewelPlay},
        {"jewellery money infinite",
         {{"jewelscore", inf}},
         num(GameVars::jewelscore),
         "0",
         kTop | kDressPlay | kJewelMenu | kJewelPlay},
        {"dress money above the bound",
         {{"score", 2.5e12}},
         num(GameVars::gamescore),
         bound,
         kDressMenu | kDressPlay | kJewelMenu | kJewelPlay},
        {"dress money with a fraction",
         {{"score", 2.5}},
         num(GameVars::gamescore),
         "2.5",
         kDressMenu | kDressPlay | kJewelMenu | kJewelPlay},
        {"dress money not a number",
         {{"score", std::string("lots")}},
         num(GameVars::gamescore),
         "0",
         kDressMenu | kDressPlay | kJewelMenu | kJewelPlay},
        {"unlocked level 0", {{"storelevel", 0.0}}, num(GameVars::storelevel), "1", kEvery},
        {"unlocked level above 25", {{"storejewellevel", 31.0}}, num(GameVars::storejewellevel), "25", kEvery},
        {"level with a fraction", {{"jewellevels", 6.9}}, num(GameVars::jewellevel), "6", kEvery},
        {"marker out of range",
         {{"checkPlayed", 9.0}},
         num(GameVars::checkPlayed),
         "2",
         kTop | kDressPlay | kJewelMenu | kJewelPlay},
        {"choice out of range", {{"forFlower", 3.0}}, num(GameVars::forFlower), "0", kEvery},
        {"choice missing from the record", {}, num(GameVars::forBag[1]), "1", kEvery},
    };
    for (const Case& c : cases) {
        for (std::size_t r = 0; r < readers().size(); ++r) {
            if (!(c.readers & (1u << r))) continue;
            SCOPED_TRACE(std::string(c.what) + ", " + readers()[r].name);
            GameVars::resetToLaunch();
            Settings::progressObject = c.record;
            readers()[r].copy();
            EXPECT_EQ(c.field(), c.expected);
        }
    }
}

// The conversions of the field kinds, from the stored value and the reader's default.
TEST(ProgressCopyConversions, EachKindOfField) {
    using P = ProgressCopy;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::optional<double> none;
    struct Level {
        std::optional<double> in;
        int fallback;
        int out;
    };
    const Level levels[] = {{2.7, 1, 2},   {25, 1, 25}, {26, 1, 25}, {0, 1, 1},    {-3, 1, 1},      {1e12, 1, 25},
                            {-1e12, 1, 1}, {nan, 1, 1}, {inf, 4, 4}, {-inf, 0, 0}, {24.999, 1, 24}, {none, 3, 3}};
    for (const auto& c : levels) EXPECT_EQ(P::level(c.in, c.fallback), c.out) << c.in.value_or(-99);

    EXPECT_EQ(P::marker(7.9, 1), 2);
    EXPECT_EQ(P::marker(0, 1), 1);
    EXPECT_EQ(P::marker(nan, 1), 1);
    EXPECT_EQ(P::marker(none, 2), 2);

    struct Money {
        std::optional<double> in;
        double fallback;
        double out;
    };
    const Money money[] = {{12.5, 0, 12.5},
                           {-0.5, 0, 0},
                           {-1e300, 0, 0},
                           {nan, 0, 0},
                           {inf, 0, 0},
                           {-inf, 0, 0},
                           {0, 0, 0},
                           {nan, 300, 300},
                           {none, 7, 7},
                           {1e9, 0, 1e9},
                           {1e9 + 1, 0, 1e9},
                           {1e300, 0, 1e9},
                           {999999999.5, 0, 999999999.5}};
    for (const auto& c : money) EXPECT_EQ(P::money(c.in, c.fallback), c.out) << c.in.value_or(-99);

    struct Flag {
        std::optional<std::string> in;
        bool fallback;
        bool out;
    };
    const Flag flags[] = {{"true", false, true},      {"false", true, false},      {"TRUE", false, false},
                          {"", true, false},          {"1", false, false},         {"true ", false, false},
                          {std::nullopt, true, true}, {std::nullopt, false, false}};
    for (const auto& c : flags) EXPECT_EQ(P::flag(c.in, c.fallback), c.out) << c.in.value_or("(none)");

    struct Choice {
        std::optional<double> in;
        double fallback;
        double out;
    };
    const Choice choices[] = {{0, 1, 0},  {1, 0, 1},   {2, 0, 2},   {3, 0, 0},   {1.5, 0, 0},
                              {-1, 0, 0}, {nan, 1, 1}, {inf, 0, 0}, {none, 1, 1}};
    for (const auto& c : choices) EXPECT_EQ(P::choice(c.in, c.fallback), c.out) << c.in.value_or(-99);

    struct Page {
        std::optional<std::string> in;
        int fallback;
        int out;
    };
    const Page pages[] = {{"2", 0, 2},  {"0", 2, 0},  {"1", 0, 1}, {"26", 0, 0},         {" 1", 0, 0},
                          {"12", 0, 0}, {" 2", 0, 0}, {"", 2, 0},  {std::nullopt, 0, 0}, {std::nullopt, 2, 2}};
    for (const auto& c : pages) EXPECT_EQ(P::pageMark(c.in, c.fallback), c.out) << c.in.value_or("(none)");
}

// What each reader does beyond the shared conversions: which fields it leaves, what a missing
// levelOver gives, where the money of a level comes from, the first-run rule and the levels to resume.
TEST_F(ProgressCopyTest, EachReaderKeepsItsOwnRule) {
    struct Expect {
        const char* reader;
        double jewelscore, gamescore, cash, score;
        bool levelOver, newUpgrade;
        int storelevel, checkPlayed, levels, jewellevels;
    };
    // Stored: dress level 4 with 300 money, jewellery level 6 with 500, checkPlayed 1, storelevel 9,
    // newUpgrade true, no levelOver. Before each copy the shared state holds other values.
    const Expect expected[] = {
        {"top menu", 500, 0, 0, 0, true, true, 9, 1, 1, 2},
        {"dress menu", 11, 300, 300, 300, false, true, 4, 2, 3, 6},
        {"dress play", 500, 300, 300, 300, false, true, 9, 1, 3, 6},
        {"jewellery menu", 500, 300, 500, 300, false, false, 9, 1, 4, 6},
        {"jewellery play", 500, 300, 500, 300, false, false, 9, 1, 4, 6},
    };
    for (std::size_t r = 0; r < readers().size(); ++r) {
        const Expect& e = expected[r];
        SCOPED_TRACE(e.reader);
        ASSERT_STREQ(readers()[r].name, e.reader);
        GameVars::resetToLaunch();
        GameVars::jewelscore = 11;
        GameVars::gamescore = GameVars::cash = GameVars::score = 22;
        GameVars::levels = 3;
        GameVars::jewellevels = 2;
        GameVars::levelOver = false;
        GameVars::newUpgrade = false;
        GameVars::upItem[5] = true;
        Settings::progressObject = {{"levels", 4.0},
                                    {"score", 300.0},
                                    {"jewellevels", 6.0},
                                    {"jewelscore", 500.0},
                                    {"checkPlayed", 1.0},
                                    {"storelevel", 9.0},
                                    {"newUpgrade", std::string("true")},
                                    {"upItem5", std::monostate{}}};
        readers()[r].copy();
        EXPECT_EQ(GameVars::level, 4);
        EXPECT_EQ(GameVars::jewellevel, 6);
        EXPECT_EQ(GameVars::jewelscore, e.jewelscore);
        EXPECT_EQ(GameVars::gamescore, e.gamescore);
        EXPECT_EQ(GameVars::cash, e.cash);
        EXPECT_EQ(GameVars::score, e.score);
        EXPECT_EQ(GameVars::levelOver, e.levelOver);
        EXPECT_EQ(GameVars::newUpgrade, e.newUpgrade);
        EXPECT_EQ(GameVars::storelevel, e.storelevel);
        EXPECT_EQ(GameVars::checkPlayed, e.checkPlayed);
        EXPECT_EQ(GameVars::levels, e.levels);
        EXPECT_EQ(GameVars::jewellevels, e.jewellevels);
        EXPECT_FALSE(GameVars::upItem[5]) << "a flag stored as none takes the default";
    }
}

// A fresh run that saves from the dress shop keeps the stored jewellery level to resume.
TEST(ProgressCopyShops, DressSaveKeepsTheStoredJewelleryLevel) {
    DressScreensKit k;
    k.seed({{"jewellevels", "7"}, {"storejewellevel", "9"}, {"jewelscore", "640"}, {"checkPlayed", "2"}});
    k.go("MainMenu");
    k.go("Menu");
    MenuScene* m = k.scene<MenuScene>();
    ASSERT_NE(m, nullptr);
    k.passIntro();
    k.tap(*m->playOut);
    ASSERT_NE(m->map().cell(1), nullptr);
    k.tap(*m->map().cell(1));
    ASSERT_EQ(k.commands.back(), "Games");
    EXPECT_EQ(k.stored("jewellevels"), "7");
    EXPECT_EQ(k.stored("storejewellevel"), "9");
    EXPECT_EQ(k.stored("jewelscore"), "640");
    EXPECT_EQ(k.stored("levels"), "1");
    k.frames(2);  // the dress play sets up and saves again
    EXPECT_EQ(k.stored("jewellevels"), "7");
}

}  // namespace
