// The dress upgrade shop and its decoration chooser: every slot of both pages with its price, flag,
// chosen look, floor and pay; page marks and level targets; dimming; the chooser's pair states.
#include <gtest/gtest.h>

#include <functional>

#include "AssetsManager.h"
#include "DressScreensKit.h"
#include "GameSceneProbe.h"
#include "objects/DressPayment.h"
#include "objects/items.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "scenes/DecorChooser.h"
#include "scenes/DressLevelTable.h"
#include "scenes/DressShopTable.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneFloor.h"
#include "scenes/ShopScene.h"
#include "screens/ShopSlot.h"
#include "support/MemorySecureStore.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

namespace {

using Floor = std::function<bool(GameScene&)>;
using D = GameVars::Decoration;
using P = GameVars::Purchase;

// The emptiness check has to come first, because front() on an empty vector is undefined. The
// first item answers for the whole group, so a group that is only partly visible is not noticed
// here.
bool shown(const std::vector<std::shared_ptr<items>>& group) { return !group.empty() && group.front()->visible(); }

// What buying one slot must change. The price serves both as the expected label and as the money
// the player gets. choiceValue counts only when choice is set. payBonus is the rise in one fixed
// payment, and onFloor must be false on a floor built before the purchase and true on one built
// after it.
struct Row {
    int page, number;
    double price;
    std::optional<D> choice = {};  // none: no choice changes
    double choiceValue;
    int payBonus;
    Floor onFloor;
};

// The table is built on the first call and kept, so the reference stays valid. A page 1 row with a
// choice selects look 1 and a page 2 row selects look 2. The same decoration can have different
// slot numbers on the two pages: the small mats are slot 2 on page 1 and slot 3 on page 2.
const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {.page = 1,
         .number = 1,
         .price = 400,
         .choiceValue = 0,
         .payBonus = 0,
         .onFloor = [](GameScene& s) { return shown(inside(s).decor().lights); }},
        {.page = 1,
         .number = 2,
         .price = 500,
         .choice = D::MatSmall,
         .choiceValue = 1,
         .payBonus = 0,
         .onFloor = [](GameScene& s) { return shown(inside(s).decor().smallMats); }},
        {.page = 1,
         .number = 3,
         .price = 1000,
         .choice = D::Flower,
         .choiceValue = 1,
         .payBonus = 0,
         .onFloor =
             [](GameScene& s) { return shown(inside(s).decor().pots) && inside(s).decor().pots[0]->key() == "pot"; }},
        {.page = 1,
         .number = 4,
         .price = 2000,
         .choice = D::MatBig,
         .choiceValue = 1,
         .payBonus = 0,
         .onFloor = [](GameScene& s) { return shown(inside(s).decor().bigMats); }},
        {.page = 1,
         .number = 5,
         .price = 2500,
         .choiceValue = 0,
         .payBonus = 0,
         .onFloor = [](GameScene& s) { return inside(s).decor().cooler->visible(); }},
        {.page = 1,
         .number = 6,
         .price = 1000,
         .choice = D::Bag2,
         .choiceValue = 1,
         .payBonus = 0,
         .onFloor = [](GameScene& s) { return inside(s).pack3()->visible() && inside(s).pack3()->key() == "pack2"; }},
        {.page = 1,
         .number = 7,
         .price = 1500,
         .choice = D::Bag3,
         .choiceValue = 1,
         .payBonus = 0,
         .onFloor = [](GameScene& s) { return inside(s).pack1()->visible() && inside(s).pack1()->key() == "pack3"; }},
        {.page = 2,
         .number = 1,
         .price = 500,
         .choiceValue = 0,
         .payBonus = 4,
         .onFloor = [](GameScene& s) { return inside(s).decor().bookStand1 && inside(s).book1(); }},
        {.page = 2,
         .number = 2,
         .price = 800,
         .choiceValue = 0,
         .payBonus = 4,
         .onFloor = [](GameScene& s) { return inside(s).decor().bookStand2 && inside(s).book2(); }},
        {.page = 2,
         .number = 3,
         .price = 1000,
         .choice = D::MatSmall,
         .choiceValue = 2,
         .payBonus = 4,
         .onFloor = [](GameScene& s) { return shown(inside(s).decor().smallMatsUp); }},
        {.page = 2,
         .number = 4,
         .price = 2500,
         .choice = D::MatBig,
         .choiceValue = 2,
         .payBonus = 4,
         .onFloor = [](GameScene& s) { return shown(inside(s).decor().bigMatsUp); }},
        // Upgraded pots bought without the basic ones are still shown.
        {.page = 2,
         .number = 5,
         .price = 1600,
         .choice = D::Flower,
         .choiceValue = 2,
         .payBonus = 4,
         .onFloor =
             [](GameScene& s) { return shown(inside(s).decor().pots) && inside(s).decor().pots[0]->key() == "pot1"; }},
        {.page = 2,
         .number = 6,
         .price = 1500,
         .choice = D::Bag1,
         .choiceValue = 2,
         .payBonus = 4,
         .onFloor = [](GameScene& s) { return inside(s).pack2()->key() == "pack11"; }},
        {.page = 2,
         .number = 7,
         .price = 1700,
         .choice = D::Bag2,
         .choiceValue = 2,
         .payBonus = 4,
         .onFloor = [](GameScene& s) { return inside(s).pack3()->visible() && inside(s).pack3()->key() == "pack21"; }},
        {.page = 2,
         .number = 8,
         .price = 1900,
         .choice = D::Bag3,
         .choiceValue = 2,
         .payBonus = 4,
         .onFloor = [](GameScene& s) { return inside(s).pack1()->visible() && inside(s).pack1()->key() == "pack31"; }},
        {.page = 2,
         .number = 9,
         .price = 2000,
         .choiceValue = 0,
         .payBonus = 4,
         .onFloor = [](GameScene& s) { return inside(s).counter()->key() == "receptiontable"; }},
        {.page = 2,
         .number = 10,
         .price = 2200,
         .choiceValue = 0,
         .payBonus = 4,
         .onFloor = [](GameScene& s) { return !inside(s).decor().blinds.empty(); }},
        {.page = 2,
         .number = 11,
         .price = 2400,
         .choiceValue = 0,
         .payBonus = 4,
         .onFloor = [](GameScene& s) { return inside(s).decor().sofas[0]->key() == "sofanew"; }},
        {.page = 2,
         .number = 12,
         .price = 2600,
         .choiceValue = 0,
         .payBonus = 4,
         .onFloor = [](GameScene& s) { return inside(s).decor().wallpaper != nullptr; }},
        {.page = 2,
         .number = 13,
         .price = 2800,
         .choiceValue = 0,
         .payBonus = 10,
         .onFloor = [](GameScene& s) { return inside(s).dressingRoom1()->key() == "room11"; }},
        {.page = 2,
         .number = 14,
         .price = 3000,
         .choiceValue = 0,
         .payBonus = 20,
         .onFloor =
             [](GameScene& s) {
                 return inside(s).decor().floor->texture() == AssetsManager::getTexture("gamebg_new");
             }},
    };
    return table;
}

// Puts a play scene straight on the stage, without the scene change a player would go through, and
// builds its floor from the purchases held at that moment. The caller has to take it off the stage
// again.
std::shared_ptr<GameScene> floorOf(DressScreensKit& k) {
    auto scene = std::make_shared<GameScene>(false);
    k.h().stage().addChild(scene);
    scene->buildFloor();
    return scene;
}

// The money is set before the shop opens, and page 2 is reached by a tap because the shop starts
// on page 1. The frame at the end lets the slots take their dimming from the money before the
// caller looks. The scene stays the kit's own, so the reference must not outlive k.
ShopScene& openShop(DressScreensKit& k, double money, int page = 1) {
    GameVars::score = money;
    k.go("Shops");
    ShopScene* s = k.scene<ShopScene>();
    EXPECT_NE(s, nullptr);
    if (page == 2) k.tap(*s->pageButton());
    k.frames(1);
    return *s;
}

// The decorations that have a basic and an upgraded look, each with its saved name. The purchase
// test walks this list to see that no other choice moved, so a decoration left out here would
// change unnoticed.
const std::pair<D, const char*> kChoices[] = {{D::MatSmall, "forMatSmall"}, {D::MatBig, "forMatBig"},
                                              {D::Flower, "forFlower"},     {D::Bag1, "forBag1"},
                                              {D::Bag2, "forBag2"},         {D::Bag3, "forBag3"}};
// The saved field of a decoration choice.
std::string fieldOf(D d) {
    for (const auto& [c, name] : kChoices)
        if (c == d) return name;
    return {};
}

// Each row gets its own kit and goes through the same steps: a floor without the item, the
// purchase with the exact money, the state in memory and in the store, a second tap, and a new
// floor that has the item.
TEST(DressShop, EverySlotOfBothPagesBuysItsOwnThing) {
    // Page 1 has 7 rows and page 2 has 14, so a slot added to the shop without a row here stops
    // the test. Only the number is compared; the loop checks which slot is which.
    ASSERT_EQ(DressShopTable::table().page(1).size() + DressShopTable::table().page(2).size(), rows().size());
    for (const Row& r : rows()) {
        SCOPED_TRACE("page " + std::to_string(r.page) + " slot " + std::to_string(r.number));
        DressScreensKit k;
        {
            auto before = floorOf(k);
            EXPECT_FALSE(r.onFloor(*before)) << "not on a floor before the purchase";
            // The trial floor leaves the stage before the shop opens, so the taps below meet the
            // shop alone.
            before->removeFromParent(true);
        }
        // The payment is worked out with the same arguments before and after the purchase, so the
        // difference comes from the purchase alone: 4 for the first slot of page 2, 20 for its
        // last, 0 for page 1.
        const int payBefore = DressPayment::amount(1, 1, 0, 1, GameSceneFloor::purchasesOwned());
        // The money equals the price, which tests the edge of what the player can afford: 400 buys
        // the slot for 400 and leaves exactly 0.
        ShopScene& shop = openShop(k, r.price, r.page);
        ASSERT_EQ(shop.page(), r.page);
        ShopSlot* slot = shop.slot(r.number);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->label()->text(), Settings::numberText(r.price));
        EXPECT_TRUE(slot->listening()) << "the exact money buys it";
        std::map<D, double> choicesBefore;
        // All the choices are noted, not just the row's own. Buying slot 3 of page 2 must set the
        // small mats to 2 and leave the big mats, the flowers and the bags as they were.
        for (const auto& [c, name] : kChoices) choicesBefore[c] = GameVars::choice(c);
        // Counted only now because opening the shop writes to the store too; the purchase is
        // judged by the difference.
        const int commits = k.store->commitCount();
        k.tap(*slot);
        EXPECT_EQ(GameVars::score, 0);
        EXPECT_TRUE(GameVars::flag(r.page == 1 ? P::UpItem : P::UpUpgrade, r.number));
        EXPECT_EQ(k.store->commitCount(), commits + 1) << "a purchase saves";
        // The saved name is the flag's name followed by the slot number, so slot 3 of page 2 is
        // stored as upUpgrade3 with the text "true".
        EXPECT_EQ(k.stored(std::string(r.page == 1 ? "upItem" : "upUpgrade") + std::to_string(r.number)), "true");
        EXPECT_EQ(k.stored("score"), "0");
        for (const auto& [c, name] : kChoices) {
            // An empty optional equals no decoration, so a row without a choice expects each old
            // value back.
            const double expected = r.choice == c ? r.choiceValue : choicesBefore[c];
            EXPECT_EQ(GameVars::choice(c), expected) << name;
        }
        // The tick and the end of listening are read after a frame, while the money, the flag and
        // the save above must already be there after the tap itself.
        k.frames(1);
        EXPECT_TRUE(slot->tickShown());
        EXPECT_FALSE(slot->listening());
        k.tap(*slot);  // bought once only
        EXPECT_EQ(GameVars::score, 0);
        EXPECT_EQ(DressPayment::amount(1, 1, 0, 1, GameSceneFloor::purchasesOwned()) - payBefore, r.payBonus);
        // A second scene is needed because the purchase is looked for on a floor built after it,
        // not on one that already stands.
        auto after = floorOf(k);
        EXPECT_TRUE(r.onFloor(*after)) << "the next floor shows it";
        after->removeFromParent(true);
    }
}

// A slot is affordable when its price is at most the money. With 1000, slot 3 at exactly 1000
// still listens, while slots 4 and 5 at 2000 and 2500 are dimmed and take no tap.
TEST(DressShop, DearSlotsDimButTheirPricesStayOpaque) {
    DressScreensKit k;
    ShopScene& shop = openShop(k, 1000);
    EXPECT_EQ(shop.cashValue()->text(), "1000");
    struct Expect {
        int slot;
        float alpha;
        bool listening;
    };
    for (const Expect& e : std::vector<Expect>{{1, 1, true}, {3, 1, true}, {4, 0.3f, false}, {5, 0.3f, false}}) {
        EXPECT_FLOAT_EQ(shop.slot(e.slot)->dim(), e.alpha) << e.slot;
        EXPECT_EQ(shop.slot(e.slot)->listening(), e.listening) << e.slot;
        // The dimming is kept apart from the label's own alpha, so the price of a slot at 0.3 is
        // still fully drawn.
        EXPECT_FLOAT_EQ(shop.slot(e.slot)->label()->alpha(), 1) << e.slot;
    }
    // Slot 2 costs 500, so 500 remain: enough for slot 1 at 400, too little for slot 3 at 1000,
    // which was open a moment ago.
    k.tap(*shop.slot(2));  // 500 left
    k.frames(1);
    EXPECT_EQ(shop.cashValue()->text(), "500");
    EXPECT_FLOAT_EQ(shop.slot(3)->dim(), 0.3f) << "1000 is now too dear";
    EXPECT_FLOAT_EQ(shop.slot(1)->dim(), 1);
    EXPECT_FLOAT_EQ(shop.slot(2)->dim(), 1) << "bought slots stay opaque";
    EXPECT_TRUE(shop.slot(2)->tickShown());
}

// The player owns only the upgraded small mats and has them in use. Buying the basic ones must
// bring the choice down from 2 to 1: the latest purchase wins, not the higher look.
TEST(DressShop, BuyingTheBasicLookAgainSelectsIt) {
    DressScreensKit k;
    GameVars::upUpgrade[3] = true;
    GameVars::forMatSmall = 2;
    ShopScene& shop = openShop(k, 500);
    k.tap(*shop.slot(2));
    EXPECT_EQ(GameVars::forMatSmall, 1);
}

// Leaving from page 2 (or from the chooser opened there) raises the targets of levels 11 to 25.
TEST(DressShop, PageMarksAndTheNextLevelsTarget) {
    // The steps must end by leaving the shop, since the checks after them need the command that
    // opens the play scene. Both marks are given as the text found in the store.
    struct Case {
        const char* name;
        std::function<void(DressScreensKit&, ShopScene&)> steps;
        int level;
        const char* newUpgrade;
        const char* startnewUpgrade;
    };
    auto ok = [](DressScreensKit& k, ShopScene& s) { k.tap(*s.okButton()); };
    const std::vector<Case> cases = {
        {.name = "OK on page 1, level 11", .steps = ok, .level = 11, .newUpgrade = "false", .startnewUpgrade = "0"},
        {.name = "OK on page 2, level 11",
         .steps =
             [&](DressScreensKit& k, ShopScene& s) {
                 k.tap(*s.pageButton());
                 ok(k, s);
             },
         .level = 11,
         .newUpgrade = "true",
         .startnewUpgrade = "2"},
        {.name = "OK on page 2, level 25",
         .steps =
             [&](DressScreensKit& k, ShopScene& s) {
                 k.tap(*s.pageButton());
                 ok(k, s);
             },
         .level = 25,
         .newUpgrade = "true",
         .startnewUpgrade = "2"},
        {.name = "OK on page 2, level 10",
         .steps =
             [&](DressScreensKit& k, ShopScene& s) {
                 // The mark is stored at level 10 just as at the higher levels; it depends on the
                 // page and not on the level.
                 k.tap(*s.pageButton());
                 ok(k, s);
             },
         .level = 10,
         .newUpgrade = "true",
         .startnewUpgrade = "2"},
        {.name = "page 2 then back to page 1",
         .steps =
             [&](DressScreensKit& k, ShopScene& s) {
                 k.tap(*s.pageButton());
                 // The second tap leads back to page 1. What counts is the page shown on leaving,
                 // not whether page 2 was ever visited.
                 k.tap(*s.pageButton());
                 ok(k, s);
             },
         .level = 11,
         .newUpgrade = "false",
         .startnewUpgrade = "0"},
        {.name = "back key on the chooser opened from page 2",
         .steps =
             [](DressScreensKit& k, ShopScene& s) {
                 k.tap(*s.pageButton());
                 k.tap(*s.chooserButton());
                 // The back key leaves the shop straight from the chooser, and the mark follows
                 // the page from which the chooser was opened.
                 k.back();
             },
         .level = 20,
         .newUpgrade = "true",
         .startnewUpgrade = "2"},
        {.name = "back key on the chooser opened from page 1",
         .steps =
             [](DressScreensKit& k, ShopScene& s) {
                 k.tap(*s.chooserButton());
                 k.back();
             },
         .level = 20,
         .newUpgrade = "false",
         .startnewUpgrade = "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DressScreensKit k;
        GameVars::levels = GameVars::level = c.level;
        // Starts as true so that the stored "false" after opening can only come from the shop
        // itself.
        GameVars::newUpgrade = true;
        // Without money nothing can be bought, so no purchase adds a save to the count taken
        // below.
        ShopScene& shop = openShop(k, 0);
        EXPECT_EQ(k.stored("newUpgrade"), "false") << "entering stores false at once";
        const int commits = k.store->commitCount();
        c.steps(k, shop);
        // This has to stop the test on failure, because the next line reads the first entry of
        // commitsAtCommand.
        ASSERT_EQ(k.commands, std::vector<std::string>{"Games"});
        // The count belongs to the moment of the command, so the save must be done before the play
        // scene is asked for.
        EXPECT_EQ(k.commitsAtCommand[0], commits + 1) << "page switches save nothing; leaving saves once";
        EXPECT_EQ(k.stored("newUpgrade"), c.newUpgrade);
        EXPECT_EQ(k.stored("startnewUpgrade"), c.startnewUpgrade);
        k.frames(1);
        auto* play = k.scene<GameScene>();
        ASSERT_NE(play, nullptr);
        EXPECT_EQ(GameVars::level, c.level);
        // The row's expected mark also tells which target to expect, so the stored mark and the
        // target cannot disagree unnoticed.
        const bool raised = std::string(c.newUpgrade) == "true";
        EXPECT_EQ(inside(play).targetScore(), DressLevelTable::target(c.level, raised));
        if (c.level >= 11) {
            // The check above takes its number from the level table, so a wrong table would pass
            // it; this one works the target out by itself. Level 11 gives 900 + 30 * 11 = 1230, or
            // 900 + 50 * 11 = 1450 when raised.
            EXPECT_EQ(inside(play).targetScore(), 900 + (raised ? 50 : 30) * c.level);
        }
    }
}

// Goes through both pages and the chooser and compares exact positions, so a place that shifts a
// little with each switch fails as well as one taken from the wrong page.
TEST(DressShop, EachPageKeepsItsOwnPlaces) {
    DressScreensKit k;
    ShopScene& shop = openShop(k, 0);
    auto places = [&] {
        std::vector<float> p;
        // The objects are looked up again on each call, since a page switch may replace them. The
        // cast gives the list one element type; with two pointer types it would not compile.
        for (auto* o : {static_cast<plat::DisplayObject*>(shop.cashValue()), k.h().findByName("upgradebox").get(),
                        k.h().findByName("upgrades").get()}) {
            p.push_back(o->x());
            p.push_back(o->y());
            p.push_back(o->width());
        }
        return p;
    };
    const auto page1 = places();
    k.tap(*shop.pageButton());
    const auto page2 = places();
    EXPECT_NE(page1, page2);
    // The chooser has its own layout, so returning from it must restore the places of page 2, the
    // page that opened it, and not those of page 1.
    k.tap(*shop.chooserButton());
    k.tap(shop.chooser()->back());
    EXPECT_EQ(places(), page2);
    k.tap(*shop.pageButton());
    EXPECT_EQ(places(), page1);
    k.tap(*shop.pageButton());
    EXPECT_EQ(places(), page2);
}

// ---- the chooser

TEST(DressChooser, SwitchesOwnedLooksOnly) {
    // Starting state, one touch and the expected result for one pair. A touch changes the choice
    // only when both looks are owned and one is already in use: 2 becomes 1 or 1 becomes 2, while
    // 0 stays 0. A look that is not owned shows at 0.2. The first bag's basic look needs no
    // purchase, so its left side is at 1 with nothing owned.
    struct Case {
        const char* name;
        std::vector<std::string> owned = {};
        int pair;
        double choice;
        bool touchUpgraded;
        double after;
        float leftAlpha, rightAlpha;
    };
    const std::vector<Case> cases = {
        {.name = "neither owned",
         .pair = 0,
         .choice = 0,
         .touchUpgraded = false,
         .after = 0,
         .leftAlpha = 0.2f,
         .rightAlpha = 0.2f},
        {.name = "neither owned, right touch",
         .pair = 0,
         .choice = 0,
         .touchUpgraded = true,
         .after = 0,
         .leftAlpha = 0.2f,
         .rightAlpha = 0.2f},
        {.name = "only upgraded owned",
         .owned = {"upUpgrade3"},
         .pair = 0,
         .choice = 2,
         .touchUpgraded = false,
         .after = 2,
         .leftAlpha = 0.2f,
         .rightAlpha = 1},
        {.name = "both owned, upgraded in use, basic touched",
         .owned = {"upItem2", "upUpgrade3"},
         .pair = 0,
         .choice = 2,
         .touchUpgraded = false,
         .after = 1,
         .leftAlpha = 1,
         .rightAlpha = 1},
        {.name = "both owned, upgraded in use, upgraded touched",
         .owned = {"upItem2", "upUpgrade3"},
         .pair = 0,
         .choice = 2,
         .touchUpgraded = true,
         .after = 2,
         .leftAlpha = 1,
         .rightAlpha = 1},
        {.name = "both owned, basic in use, upgraded touched",
         .owned = {"upItem4", "upUpgrade4"},
         .pair = 1,
         .choice = 1,
         .touchUpgraded = true,
         .after = 2,
         .leftAlpha = 1,
         .rightAlpha = 1},
        {.name = "both owned, basic in use, basic touched",
         .owned = {"upItem3", "upUpgrade5"},
         .pair = 2,
         .choice = 1,
         .touchUpgraded = false,
         .after = 1,
         .leftAlpha = 1,
         .rightAlpha = 1},
        {.name = "first bag without its upgrade",
         .pair = 3,
         .choice = 0,
         .touchUpgraded = true,
         .after = 0,
         .leftAlpha = 1,
         .rightAlpha = 0.2f},
        {.name = "first bag with its upgrade",
         .owned = {"upUpgrade6"},
         .pair = 3,
         .choice = 2,
         .touchUpgraded = false,
         .after = 1,
         .leftAlpha = 1,
         .rightAlpha = 1},
        {.name = "third bag, both owned, choice 0",
         .owned = {"upItem7", "upUpgrade8"},
         .pair = 5,
         .choice = 0,
         .touchUpgraded = true,
         .after = 0,
         .leftAlpha = 1,
         .rightAlpha = 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DressScreensKit k;
        // Turns a saved name back into a flag: upItem2 is purchase 2 of page 1, and a name that
        // does not begin with upItem is taken as an upgrade. A name without digits would make
        // substr throw.
        for (const std::string& f : c.owned)
            GameVars::flag(f.rfind("upItem", 0) == 0 ? P::UpItem : P::UpUpgrade,
                           std::stoi(f.substr(f.find_first_of("0123456789")))) = true;
        const D field = DressShopTable::pairs()[static_cast<std::size_t>(c.pair)].choice;
        // The flags and the choice are in place before the shop opens, so the chooser draws its
        // first state from them.
        GameVars::choice(field) = c.choice;
        ShopScene& shop = openShop(k, 0);
        k.tap(*shop.chooserButton());
        ASSERT_NE(shop.chooser(), nullptr);
        // Opening the chooser removes the slots of the page, so a slot pointer taken from the page
        // earlier must not be used from here on.
        EXPECT_EQ(shop.slotCount(), 0) << "the page's slots are gone";
        DecorChooser& ch = *shop.chooser();
        // Each pair takes two neighbouring slots, the basic look on the left and the upgraded one
        // on the right: pair 3 has slots 6 and 7.
        ShopSlot& left = ch.slot(2 * c.pair);
        ShopSlot& right = ch.slot(2 * c.pair + 1);
        EXPECT_FLOAT_EQ(left.dim(), c.leftAlpha);
        EXPECT_FLOAT_EQ(right.dim(), c.rightAlpha);
        // The ticks follow the choice and not the ownership, so with choice 0 neither side has
        // one, even when both looks are owned.
        EXPECT_EQ(left.tickShown(), c.choice == 1);
        EXPECT_EQ(right.tickShown(), c.choice == 2);
        const int commits = k.store->commitCount();
        k.tap(c.touchUpgraded ? right : left);
        EXPECT_EQ(GameVars::choice(field), c.after);
        EXPECT_EQ(left.tickShown(), c.after == 1);
        EXPECT_EQ(right.tickShown(), c.after == 2);
        EXPECT_EQ(k.store->commitCount(), commits) << "touches do not save";
        k.tap(ch.back());
        // Back saves exactly once, even when the touch changed nothing, as in the rows where
        // neither look is owned.
        EXPECT_EQ(k.store->commitCount(), commits + 1) << "Back saves";
        EXPECT_EQ(k.stored(fieldOf(field)), Settings::numberText(c.after));
        EXPECT_EQ(shop.page(), 1);
        // The 7 slots of page 1 are there again, since that is where the chooser was opened.
        EXPECT_EQ(shop.slotCount(), 7);
        EXPECT_NE(shop.chooserButton(), nullptr);
    }
}

// The chooser counts as page 3, so the shop has to remember where it came from. Return is checked
// by the page number, its number of slots, the cash display and the upgrade mark, which must be
// true again only for page 2.
TEST(DressChooser, BackReturnsToThePageThatOpenedIt) {
    for (int page : {1, 2}) {
        SCOPED_TRACE(page);
        DressScreensKit k;
        ShopScene& shop = openShop(k, 0, page);
        k.tap(*shop.chooserButton());
        EXPECT_EQ(shop.page(), 3);
        EXPECT_FALSE(shop.cashValue()->visible());
        k.tap(shop.chooser()->back());
        EXPECT_EQ(shop.page(), page);
        EXPECT_EQ(shop.slotCount(), page == 1 ? 7 : 14);
        EXPECT_TRUE(shop.cashValue()->visible());
        EXPECT_EQ(GameVars::newUpgrade, page == 2);
        k.frames(1);
        // With no money, slot 1 is too dear on either page (400 or 500), so it has to be dimmed
        // once a frame has run.
        EXPECT_EQ(shop.slot(1)->dim(), 0.3f) << "the frames run again";
    }
}

}  // namespace
