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

// Gives the five scenes' copies one call shape, so that the same checks can loop over them.
struct Reader {
    const char* name;
    std::function<void()> copy;
};

// Each scene's own copy, called the way the scene calls it.
const std::vector<Reader>& readers() {
    // The order is fixed: position r here matches bit r of the masks below and row r of the
    // expectations in EachReaderKeepsItsOwnRule. The two play scenes are built as temporaries just
    // for the call, while the menus' copies need no object.
    static const std::vector<Reader> all = {
        {.name = "top menu", .copy = [] { MainMenu::loadGames(); }},
        {.name = "dress menu", .copy = [] { MenuScene::loadGames(); }},
        {.name = "dress play", .copy = [] { GameScene(false).loadgames1(); }},
        {.name = "jewellery menu", .copy = [] { MenuSceneJewel::loadGames(); }},
        {.name = "jewellery play", .copy = [] { GameSceneJewel().loadGames(); }},
    };
    return all;
}

// One bit per reader, in the order of readers(): the jewellery menu is at index 3, so its bit is 1
// << 3 = 8. A new reader needs the next bit and a place in kEvery.
constexpr unsigned kTop = 1, kDressMenu = 2, kDressPlay = 4, kJewelMenu = 8, kJewelPlay = 16;
constexpr unsigned kEvery = kTop | kDressMenu | kDressPlay | kJewelMenu | kJewelPlay;

class ProgressCopyTest : public ::testing::Test {
protected:
    // Both halves of the copy are static, the stored record as the source and GameVars as the
    // target, so both must start empty or at launch. A key left over from another test would be
    // read as saved progress.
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
    // A record with one field at most, the shared field it should reach, and the text that the
    // field should then give. Fields are compared as text so that ints and doubles fit one type.
    struct Case {
        const char* what;
        // Empty unless a row sets it; the last row relies on that to test a key missing from the
        // record.
        std::map<std::string, ProgressValue> record = {};
        std::function<std::string()> field;
        std::string expected;
        // Readers outside this mask either leave the field alone or fill it by a rule of their
        // own, so they are skipped here and covered by EachReaderKeepsItsOwnRule.
        unsigned readers;  // the readers that copy this field
    };
    // Returns a function that holds a reference to the field and reads it only when called. The
    // table is built before any copy runs, so reading the value here would freeze the old one. It
    // suits only objects that outlive the table, as the GameVars statics do.
    auto num = [](const auto& f) { return [&f] { return Settings::numberText(static_cast<double>(f)); }; };
    // The money bound goes through the same formatter as the fields, so the comparison does not
    // depend on how 1e9 is written out.
    const std::string bound = Settings::numberText(1e9);
    // Some rows store under one key and check a field of another name: jewellevels fills
    // jewellevel, and score fills gamescore. The saved level is thus the one being played, not the
    // count held in the field that shares its key.
    const std::vector<Case> cases = {
        {.what = "page mark 2",
         .record = {{"startnewUpgrade", std::string("2")}},
         .field = num(GameVars::startnewUpgrade),
         .expected = "2",
         .readers = kEvery},
        {.what = "page mark 1",
         .record = {{"startnewUpgrade", std::string("1")}},
         .field = num(GameVars::startnewUpgrade),
         .expected = "1",
         .readers = kEvery},
        {.what = "page mark 26",
         .record = {{"startnewUpgrade", std::string("26")}},
         .field = num(GameVars::startnewUpgrade),
         .expected = "0",
         .readers = kEvery},
        {.what = "page mark none",
         .record = {{"startnewUpgrade", std::monostate{}}},
         .field = num(GameVars::startnewUpgrade),
         .expected = "0",
         .readers = kEvery},
        {.what = "jewellery money above the bound",
         .record = {{"jewelscore", 5e9}},
         .field = num(GameVars::jewelscore),
         .expected = bound,
         .readers = kTop | kDressPlay | kJewelMenu | kJewelPlay},
        {.what = "jewellery money at the bound",
         .record = {{"jewelscore", 1e9}},
         .field = num(GameVars::jewelscore),
         .expected = bound,
         .readers = kTop | kDressPlay | kJewelMenu | kJewelPlay},
        {.what = "jewellery money below 0",
         .record = {{"jewelscore", -3.0}},
         .field = num(GameVars::jewelscore),
         .expected = "0",
         .readers = kTop | kDressPlay | kJewelMenu | kJewelPlay},
        {.what = "jewellery money infinite",
         .record = {{"jewelscore", inf}},
         .field = num(GameVars::jewelscore),
         .expected = "0",
         .readers = kTop | kDressPlay | kJewelMenu | kJewelPlay},
        {.what = "dress money above the bound",
         .record = {{"score", 2.5e12}},
         .field = num(GameVars::gamescore),
         .expected = bound,
         .readers = kDressMenu | kDressPlay | kJewelMenu | kJewelPlay},
        {.what = "dress money with a fraction",
         .record = {{"score", 2.5}},
         .field = num(GameVars::gamescore),
         .expected = "2.5",
         .readers = kDressMenu | kDressPlay | kJewelMenu | kJewelPlay},
        {.what = "dress money not a number",
         .record = {{"score", std::string("lots")}},
         .field = num(GameVars::gamescore),
         .expected = "0",
         .readers = kDressMenu | kDressPlay | kJewelMenu | kJewelPlay},
        {.what = "unlocked level 0",
         .record = {{"storelevel", 0.0}},
         .field = num(GameVars::storelevel),
         .expected = "1",
         .readers = kEvery},
        {.what = "unlocked level above 25",
         .record = {{"storejewellevel", 31.0}},
         .field = num(GameVars::storejewellevel),
         .expected = "25",
         .readers = kEvery},
        {.what = "level with a fraction",
         .record = {{"jewellevels", 6.9}},
         .field = num(GameVars::jewellevel),
         .expected = "6",
         .readers = kEvery},
        {.what = "marker out of range",
         .record = {{"checkPlayed", 9.0}},
         .field = num(GameVars::checkPlayed),
         .expected = "2",
         .readers = kTop | kDressPlay | kJewelMenu | kJewelPlay},
        {.what = "choice out of range",
         .record = {{"forFlower", 3.0}},
         .field = num(GameVars::forFlower),
         .expected = "0",
         .readers = kEvery},
        {.what = "choice missing from the record",
         .field = num(GameVars::forBag[1]),
         .expected = "1",
         .readers = kEvery},
    };
    for (const Case& c : cases) {
        for (std::size_t r = 0; r < readers().size(); ++r) {
            // Bit r belongs to readers()[r]. The mask kDressMenu | kDressPlay | kJewelMenu |
            // kJewelPlay is 30, so for dress money only r = 0, the top menu, is passed over.
            if (!(c.readers & (1u << r))) continue;
            SCOPED_TRACE(std::string(c.what) + ", " + readers()[r].name);
            // Reset for every pair of case and reader; otherwise a reader that wrote nothing could
            // pass on the value left by the one before it.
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
    // Not-a-number fails every ordered comparison, so a plain clamp cannot be relied on to catch
    // it; it needs its own rows.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // An empty optional stands for a field that the record does not hold.
    const std::optional<double> none;
    struct Level {
        std::optional<double> in;
        int fallback;
        int out;
    };
    // A finite number loses its fraction and is held to 1..25: 2.7 gives 2, 24.999 gives 24, 26
    // gives 25 and -3 gives 1. A missing or non-finite number takes the fallback, which is not
    // clamped itself: -inf with fallback 0 gives 0.
    const Level levels[] = {{.in = 2.7, .fallback = 1, .out = 2},     {.in = 25, .fallback = 1, .out = 25},
                            {.in = 26, .fallback = 1, .out = 25},     {.in = 0, .fallback = 1, .out = 1},
                            {.in = -3, .fallback = 1, .out = 1},      {.in = 1e12, .fallback = 1, .out = 25},
                            {.in = -1e12, .fallback = 1, .out = 1},   {.in = nan, .fallback = 1, .out = 1},
                            {.in = inf, .fallback = 4, .out = 4},     {.in = -inf, .fallback = 0, .out = 0},
                            {.in = 24.999, .fallback = 1, .out = 24}, {.in = none, .fallback = 3, .out = 3}};
    // The -99 only labels a missing input in the failure message; the conversion gets the empty
    // optional.
    for (const auto& c : levels) EXPECT_EQ(P::level(c.in, c.fallback), c.out) << c.in.value_or(-99);

    // The marker has just the values 1 and 2. 7.9 is held to 2 and 0 is raised to 1, while a
    // missing or non-finite input takes the default.
    EXPECT_EQ(P::marker(7.9, 1), 2);
    EXPECT_EQ(P::marker(0, 1), 1);
    EXPECT_EQ(P::marker(nan, 1), 1);
    EXPECT_EQ(P::marker(none, 2), 2);

    struct Money {
        std::optional<double> in;
        double fallback;
        double out;
    };
    // Money keeps its fraction and is held to 0..1e9: -0.5 gives 0, 1e9 + 1 gives 1e9, and
    // 999999999.5 passes unchanged. Non-finite input is not clamped but takes the fallback, so nan
    // with fallback 300 gives 300, and inf gives 0 rather than the bound.
    const Money money[] = {{.in = 12.5, .fallback = 0, .out = 12.5},
                           {.in = -0.5, .fallback = 0, .out = 0},
                           {.in = -1e300, .fallback = 0, .out = 0},
                           {.in = nan, .fallback = 0, .out = 0},
                           {.in = inf, .fallback = 0, .out = 0},
                           {.in = -inf, .fallback = 0, .out = 0},
                           {.in = 0, .fallback = 0, .out = 0},
                           {.in = nan, .fallback = 300, .out = 300},
                           {.in = none, .fallback = 7, .out = 7},
                           {.in = 1e9, .fallback = 0, .out = 1e9},
                           {.in = 1e9 + 1, .fallback = 0, .out = 1e9},
                           {.in = 1e300, .fallback = 0, .out = 1e9},
                           {.in = 999999999.5, .fallback = 0, .out = 999999999.5}};
    for (const auto& c : money) EXPECT_EQ(P::money(c.in, c.fallback), c.out) << c.in.value_or(-99);

    struct Flag {
        std::optional<std::string> in;
        bool fallback;
        bool out;
    };
    // Only the exact text "true" is true; case and a trailing space count. Any other text that is
    // present gives false even when the fallback is true, so the fallback speaks only for a
    // missing value.
    const Flag flags[] = {
        {.in = "true", .fallback = false, .out = true},      {.in = "false", .fallback = true, .out = false},
        {.in = "TRUE", .fallback = false, .out = false},     {.in = "", .fallback = true, .out = false},
        {.in = "1", .fallback = false, .out = false},        {.in = "true ", .fallback = false, .out = false},
        {.in = std::nullopt, .fallback = true, .out = true}, {.in = std::nullopt, .fallback = false, .out = false}};
    for (const auto& c : flags) EXPECT_EQ(P::flag(c.in, c.fallback), c.out) << c.in.value_or("(none)");

    struct Choice {
        std::optional<double> in;
        double fallback;
        double out;
    };
    // A choice is exactly 0, 1 or 2. Unlike a level it is neither cut nor clamped: 1.5 does not
    // become 1, and 3 does not become 2.
    const Choice choices[] = {{.in = 0, .fallback = 1, .out = 0},   {.in = 1, .fallback = 0, .out = 1},
                              {.in = 2, .fallback = 0, .out = 2},   {.in = 3, .fallback = 0, .out = 0},
                              {.in = 1.5, .fallback = 0, .out = 0}, {.in = -1, .fallback = 0, .out = 0},
                              {.in = nan, .fallback = 1, .out = 1}, {.in = inf, .fallback = 0, .out = 0},
                              {.in = none, .fallback = 1, .out = 1}};
    for (const auto& c : choices) EXPECT_EQ(P::choice(c.in, c.fallback), c.out) << c.in.value_or(-99);

    struct Page {
        std::optional<std::string> in;
        int fallback;
        int out;
    };
    // The whole text must be a known mark, so "12", "26" and " 1" give 0 even though they contain
    // valid digits. Empty text gives 0 in spite of fallback 2; the fallback applies only when
    // there is no text at all.
    const Page pages[] = {{.in = "2", .fallback = 0, .out = 2},          {.in = "0", .fallback = 2, .out = 0},
                          {.in = "1", .fallback = 0, .out = 1},          {.in = "26", .fallback = 0, .out = 0},
                          {.in = " 1", .fallback = 0, .out = 0},         {.in = "12", .fallback = 0, .out = 0},
                          {.in = " 2", .fallback = 0, .out = 0},         {.in = "", .fallback = 2, .out = 0},
                          {.in = std::nullopt, .fallback = 0, .out = 0}, {.in = std::nullopt, .fallback = 2, .out = 2}};
    for (const auto& c : pages) EXPECT_EQ(P::pageMark(c.in, c.fallback), c.out) << c.in.value_or("(none)");
}

// What each reader does beyond the shared conversions: which fields it leaves, what a missing
// levelOver gives, where the money of a level comes from, the first-run rule and the levels to resume.
TEST_F(ProgressCopyTest, EachReaderKeepsItsOwnRule) {
    // The shared state after one reader has run on the record described below. A value that
    // matches neither the stored one nor the preset comes from a rule of that reader.
    struct Expect {
        const char* reader;
        double jewelscore, gamescore, cash, score;
        bool levelOver, newUpgrade;
        int storelevel, checkPlayed, levels, jewellevels;
    };
    // Stored: dress level 4 with 300 money, jewellery level 6 with 500, checkPlayed 1, storelevel 9,
    // newUpgrade true, no levelOver. Before each copy the shared state holds other values.
    const Expect expected[] = {
        {.reader = "top menu",
         .jewelscore = 500,
         .gamescore = 0,
         .cash = 0,
         .score = 0,
         .levelOver = true,
         .newUpgrade = true,
         .storelevel = 9,
         .checkPlayed = 1,
         .levels = 1,
         .jewellevels = 2},
        {.reader = "dress menu",
         .jewelscore = 11,
         .gamescore = 300,
         .cash = 300,
         .score = 300,
         .levelOver = false,
         .newUpgrade = true,
         .storelevel = 4,
         .checkPlayed = 2,
         .levels = 3,
         .jewellevels = 6},
        {.reader = "dress play",
         .jewelscore = 500,
         .gamescore = 300,
         .cash = 300,
         .score = 300,
         .levelOver = false,
         .newUpgrade = true,
         .storelevel = 9,
         .checkPlayed = 1,
         .levels = 3,
         .jewellevels = 6},
        {.reader = "jewellery menu",
         .jewelscore = 500,
         .gamescore = 300,
         .cash = 500,
         .score = 300,
         .levelOver = false,
         .newUpgrade = false,
         .storelevel = 9,
         .checkPlayed = 1,
         .levels = 4,
         .jewellevels = 6},
        {.reader = "jewellery play",
         .jewelscore = 500,
         .gamescore = 300,
         .cash = 500,
         .score = 300,
         .levelOver = false,
         .newUpgrade = false,
         .storelevel = 9,
         .checkPlayed = 1,
         .levels = 4,
         .jewellevels = 6},
    };
    for (std::size_t r = 0; r < readers().size(); ++r) {
        const Expect& e = expected[r];
        SCOPED_TRACE(e.reader);
        // Expectations are paired with readers by position alone. This stops the test if the two
        // lists drift apart, before one reader is judged by another's row.
        ASSERT_STREQ(readers()[r].name, e.reader);
        GameVars::resetToLaunch();
        // 11 is a value that the record does not hold, so it marks a field left untouched: the
        // dress menu ends with 11 where the others end with the stored 500.
        GameVars::jewelscore = 11;
        // Cash shows which shop is being played: the dress readers take 300 from score, the
        // jewellery readers 500 from jewelscore. The top menu turns all three of these into 0, so
        // it neither keeps the 22 nor loads the 300.
        GameVars::gamescore = GameVars::cash = GameVars::score = 22;
        // Together with the next line this separates three outcomes. The dress readers keep levels
        // at 3, the jewellery readers load the stored 4, and the top menu sets 1 but keeps
        // jewellevels at 2.
        GameVars::levels = 3;
        GameVars::jewellevels = 2;
        // The record has no levelOver, so the true expected from the top menu can only be its own
        // default.
        GameVars::levelOver = false;
        // The record says true, so a false afterwards means that the reader does not copy this
        // field, as with both jewellery readers.
        GameVars::newUpgrade = false;
        // Set to true first, so that the false checked at the end must have been written by the
        // copy.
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
        // The level to play is the same for all readers, so it needs no column in the table; the
        // same goes for jewellevel.
        EXPECT_EQ(GameVars::level, 4);
        EXPECT_EQ(GameVars::jewellevel, 6);
        EXPECT_EQ(GameVars::jewelscore, e.jewelscore);
        EXPECT_EQ(GameVars::gamescore, e.gamescore);
        EXPECT_EQ(GameVars::cash, e.cash);
        EXPECT_EQ(GameVars::score, e.score);
        EXPECT_EQ(GameVars::levelOver, e.levelOver);
        EXPECT_EQ(GameVars::newUpgrade, e.newUpgrade);
        // The dress menu is the odd one out: it ends with storelevel 4, equal to the stored level,
        // instead of the stored 9, and with checkPlayed 2 where the record has 1. The other
        // readers take both values as stored.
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
    // Only jewellery fields and the marker are stored. With no dress level in the record, a value
    // found under levels later on must come from a save made during this test.
    k.seed({{"jewellevels", "7"}, {"storejewellevel", "9"}, {"jewelscore", "640"}, {"checkPlayed", "2"}});
    k.go("MainMenu");
    k.go("Menu");
    MenuScene* m = k.scene<MenuScene>();
    // m is dereferenced from here on, so a missing menu scene has to end the test.
    ASSERT_NE(m, nullptr);
    k.passIntro();
    // Opens the level map, whose cells are looked up next.
    k.tap(*m->playOut);
    ASSERT_NE(m->map().cell(1), nullptr);
    // Choosing level 1 starts the dress play and is the point where the shop saves.
    k.tap(*m->map().cell(1));
    // Confirms that the tap was taken. Without it the checks below could pass simply because
    // nothing had been saved.
    ASSERT_EQ(k.commands.back(), "Games");
    // The shared jewellevels is 1 at launch, so a save that wrote the shared state over the record
    // would turn this 7 into 1.
    EXPECT_EQ(k.stored("jewellevels"), "7");
    EXPECT_EQ(k.stored("storejewellevel"), "9");
    EXPECT_EQ(k.stored("jewelscore"), "640");
    // Proves that the save took place, as this key was not in the seed.
    EXPECT_EQ(k.stored("levels"), "1");
    k.frames(2);  // the dress play sets up and saves again
    // The second save must leave the jewellery level alone as well, not just the one made from the
    // map.
    EXPECT_EQ(k.stored("jewellevels"), "7");
}

}  // namespace
