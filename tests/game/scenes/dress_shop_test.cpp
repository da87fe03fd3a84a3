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
#include "scenes/ShopScene.h"
#include "screens/ShopSlot.h"
#include "support/MemorySecureStore.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

namespace {

using Floor = std::function<bool(GameScene&)>;
using D = GameVars::Decoration;
using P = GameVars::Purchase;

bool shown(const std::vector<std::shared_ptr<items>>& group) { return !group.empty() && group.front()->visible(); }

struct Row {
    int page, number;
    double price;
    std::optional<D> choice;  // none: no choice changes
    double choiceValue;
    int payBonus;
    Floor onFloor;
};

const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {1, 1, 400, {}, 0, 0, [](GameScene& s) { return shown(inside(s).decor().lights); }},
        {1, 2, 500, D::MatSmall, 1, 0, [](GameScene& s) { return shown(inside(s).decor().smallMats); }},
        {1, 3, 1000, D::Flower, 1, 0,
         [](GameScene& s) { return shown(inside(s).decor().pots) && inside(s).decor().pots[0]->key() == "pot"; }},
        {1, 4, 2000, D::MatBig, 1, 0, [](GameScene& s) { return shown(inside(s).decor().bigMats); }},
        {1, 5, 2500, {}, 0, 0, [](GameScene& s) { return inside(s).decor().cooler->visible(); }},
        {1, 6, 1000, D::Bag2, 1, 0,
         [](GameScene& s) { return inside(s).pack3()->visible() && inside(s).pack3()->key() == "pack2"; }},
        {1, 7, 1500, D::Bag3, 1, 0,
         [](GameScene& s) { return inside(s).pack1()->visible() && inside(s).pack1()->key() == "pack3"; }},
        {2, 1, 500, {}, 0, 4, [](GameScene& s) { return inside(s).decor().bookStand1 && inside(s).book1(); }},
        {2, 2, 800, {}, 0, 4, [](GameScene& s) { return inside(s).decor().bookStand2 && inside(s).book2(); }},
        {2, 3, 1000, D::MatSmall, 2, 4, [](GameScene& s) { return shown(inside(s).decor().smallMatsUp); }},
        {2, 4, 2500, D::MatBig, 2, 4, [](GameScene& s) { return shown(inside(s).decor().bigMatsUp); }},
        // Upgraded pots bought without the basic ones are still shown.
        {2, 5, 1600, D::Flower, 2, 4,
         [](GameScene& s) { return shown(inside(s).decor().pots) && inside(s).decor().pots[0]->key() == "pot1"; }},
        {2, 6, 1500, D::Bag1, 2, 4, [](GameScene& s) { return inside(s).pack2()->key() == "pack11"; }},
        {2, 7, 1700, D::Bag2, 2, 4,
         [](GameScene& s) { return inside(s).pack3()->visible() && inside(s).pack3()->key() == "pack21"; }},
        {2, 8, 1900, D::Bag3, 2, 4,
         [](GameScene& s) { return inside(s).pack1()->visible() && inside(s).pack1()->key() == "pack31"; }},
        {2, 9, 2000, {}, 0, 4, [](GameScene& s) { return inside(s).counter()->key() == "receptiontable"; }},
        {2, 10, 2200, {}, 0, 4, [](GameScene& s) { return !inside(s).decor().blinds.empty(); }},
        {2, 11, 2400, {}, 0, 4, [](GameScene& s) { return inside(s).decor().sofas[0]->key() == "sofanew"; }},
        {2, 12, 2600, {}, 0, 4, [](GameScene& s) { return inside(s).decor().wallpaper != nullptr; }},
        {2, 13, 2800, {}, 0, 10, [](GameScene& s) { return inside(s).dressingRoom1()->key() == "room11"; }},
        {2,
         14,
         3000,
         {},
         0,
         20,
         [](GameScene& s) { return inside(s).decor().floor->texture() == AssetsManager::getTexture("gamebg_new"); }},
    };
    return table;
}

std::shared_ptr<GameScene> floorOf(DressScreensKit& k) {
    auto scene = std::make_shared<GameScene>(false);
    k.h().stage().addChild(scene);
    scene->buildFloor();
    return scene;
}

ShopScene& openShop(DressScreensKit& k, double money, int page = 1) {
    GameVars::score = money;
    k.go("Shops");
    ShopScene* s = k.scene<ShopScene>();
    EXPECT_NE(s, nullptr);
    if (page == 2) k.tap(*s->pageButton());
    k.frames(1);
    return *s;
}

const std::pair<D, const char*> kChoices[] = {{D::MatSmall, "forMatSmall"}, {D::MatBig, "forMatBig"},
                                              {D::Flower, "forFlower"},     {D::Bag1, "forBag1"},
                                              {D::Bag2, "forBag2"},         {D::Bag3, "forBag3"}};
// The saved field of a decoration choice.
std::string fieldOf(D d) {
    for (const auto& [c, name] : kChoices)
        if (c == d) return name;
    return {};
}

TEST(DressShop, EverySlotOfBothPagesBuysItsOwnThing) {
    ASSERT_EQ(DressShopTable::table().page(1).size() + DressShopTable::table().page(2).size(), rows().size());
    for (const Row& r : rows()) {
        SCOPED_TRACE("page " + std::to_string(r.page) + " slot " + std::to_string(r.number));
        DressScreensKit k;
        {
            auto before = floorOf(k);
            EXPECT_FALSE(r.onFloor(*before)) << "not on a floor before the purchase";
            before->removeFromParent(true);
        }
        const int payBefore = DressPayment::amount(1, 1, 0, 1);
        ShopScene& shop = openShop(k, r.price, r.page);
        ASSERT_EQ(shop.page(), r.page);
        ShopSlot* slot = shop.slot(r.number);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->label()->text(), Settings::numberText(r.price));
        EXPECT_TRUE(slot->listening()) << "the exact money buys it";
        std::map<D, double> choicesBefore;
        for (const auto& [c, name] : kChoices) choicesBefore[c] = GameVars::choice(c);
        const int commits = k.store->commitCount();
        k.tap(*slot);
        EXPECT_EQ(GameVars::score, 0);
        EXPECT_TRUE(GameVars::flag(r.page == 1 ? P::UpItem : P::UpUpgrade, r.number));
        EXPECT_EQ(k.store->commitCount(), commits + 1) << "a purchase saves";
        EXPECT_EQ(k.stored(std::string(r.page == 1 ? "upItem" : "upUpgrade") + std::to_string(r.number)), "true");
        EXPECT_EQ(k.stored("score"), "0");
        for (const auto& [c, name] : kChoices) {
            const double expected = r.choice == c ? r.choiceValue : choicesBefore[c];
            EXPECT_EQ(GameVars::choice(c), expected) << name;
        }
        k.frames(1);
        EXPECT_TRUE(slot->tickShown());
        EXPECT_FALSE(slot->listening());
        k.tap(*slot);  // bought once only
        EXPECT_EQ(GameVars::score, 0);
        EXPECT_EQ(DressPayment::amount(1, 1, 0, 1) - payBefore, r.payBonus);
        auto after = floorOf(k);
        EXPECT_TRUE(r.onFloor(*after)) << "the next floor shows it";
        after->removeFromParent(true);
    }
}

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
        EXPECT_FLOAT_EQ(shop.slot(e.slot)->label()->alpha(), 1) << e.slot;
    }
    k.tap(*shop.slot(2));  // 500 left
    k.frames(1);
    EXPECT_EQ(shop.cashValue()->text(), "500");
    EXPECT_FLOAT_EQ(shop.slot(3)->dim(), 0.3f) << "1000 is now too dear";
    EXPECT_FLOAT_EQ(shop.slot(1)->dim(), 1);
    EXPECT_FLOAT_EQ(shop.slot(2)->dim(), 1) << "bought slots stay opaque";
    EXPECT_TRUE(shop.slot(2)->tickShown());
}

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
    struct Case {
        const char* name;
        std::function<void(DressScreensKit&, ShopScene&)> steps;
        int level;
        const char* newUpgrade;
        const char* startnewUpgrade;
    };
    auto ok = [](DressScreensKit& k, ShopScene& s) { k.tap(*s.okButton()); };
    const std::vector<Case> cases = {
        {"OK on page 1, level 11", ok, 11, "false", "0"},
        {"OK on page 2, level 11",
         [&](DressScreensKit& k, ShopScene& s) {
             k.tap(*s.pageButton());
             ok(k, s);
         },
         11, "true", "2"},
        {"OK on page 2, level 25",
         [&](DressScreensKit& k, ShopScene& s) {
             k.tap(*s.pageButton());
             ok(k, s);
         },
         25, "true", "2"},
        {"OK on page 2, level 10",
         [&](DressScreensKit& k, ShopScene& s) {
             k.tap(*s.pageButton());
             ok(k, s);
         },
         10, "true", "2"},
        {"page 2 then back to page 1",
         [&](DressScreensKit& k, ShopScene& s) {
             k.tap(*s.pageButton());
             k.tap(*s.pageButton());
             ok(k, s);
         },
         11, "false", "0"},
        {"back key on the chooser opened from page 2",
         [](DressScreensKit& k, ShopScene& s) {
             k.tap(*s.pageButton());
             k.tap(*s.chooserButton());
             k.back();
         },
         20, "true", "2"},
        {"back key on the chooser opened from page 1",
         [](DressScreensKit& k, ShopScene& s) {
             k.tap(*s.chooserButton());
             k.back();
         },
         20, "false", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DressScreensKit k;
        GameVars::levels = GameVars::level = c.level;
        GameVars::newUpgrade = true;
        ShopScene& shop = openShop(k, 0);
        EXPECT_EQ(k.stored("newUpgrade"), "false") << "entering stores false at once";
        const int commits = k.store->commitCount();
        c.steps(k, shop);
        ASSERT_EQ(k.commands, std::vector<std::string>{"Games"});
        EXPECT_EQ(k.commitsAtCommand[0], commits + 1) << "page switches save nothing; leaving saves once";
        EXPECT_EQ(k.stored("newUpgrade"), c.newUpgrade);
        EXPECT_EQ(k.stored("startnewUpgrade"), c.startnewUpgrade);
        k.frames(1);
        auto* play = k.scene<GameScene>();
        ASSERT_NE(play, nullptr);
        EXPECT_EQ(GameVars::level, c.level);
        const bool raised = std::string(c.newUpgrade) == "true";
        EXPECT_EQ(inside(play).targetScore(), DressLevelTable::target(c.level, raised));
        if (c.level >= 11) {
            EXPECT_EQ(inside(play).targetScore(), 900 + (raised ? 50 : 30) * c.level);
        }
    }
}

TEST(DressShop, EachPageKeepsItsOwnPlaces) {
    DressScreensKit k;
    ShopScene& shop = openShop(k, 0);
    auto places = [&] {
        std::vector<float> p;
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
    struct Case {
        const char* name;
        std::vector<std::string> owned;
        int pair;
        double choice;
        bool touchUpgraded;
        double after;
        float leftAlpha, rightAlpha;
    };
    const std::vector<Case> cases = {
        {"neither owned", {}, 0, 0, false, 0, 0.2f, 0.2f},
        {"neither owned, right touch", {}, 0, 0, true, 0, 0.2f, 0.2f},
        {"only upgraded owned", {"upUpgrade3"}, 0, 2, false, 2, 0.2f, 1},
        {"both owned, upgraded in use, basic touched", {"upItem2", "upUpgrade3"}, 0, 2, false, 1, 1, 1},
        {"both owned, upgraded in use, upgraded touched", {"upItem2", "upUpgrade3"}, 0, 2, true, 2, 1, 1},
        {"both owned, basic in use, upgraded touched", {"upItem4", "upUpgrade4"}, 1, 1, true, 2, 1, 1},
        {"both owned, basic in use, basic touched", {"upItem3", "upUpgrade5"}, 2, 1, false, 1, 1, 1},
        {"first bag without its upgrade", {}, 3, 0, true, 0, 1, 0.2f},
        {"first bag with its upgrade", {"upUpgrade6"}, 3, 2, false, 1, 1, 1},
        {"third bag, both owned, choice 0", {"upItem7", "upUpgrade8"}, 5, 0, true, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DressScreensKit k;
        for (const std::string& f : c.owned)
            GameVars::flag(f.rfind("upItem", 0) == 0 ? P::UpItem : P::UpUpgrade,
                           std::stoi(f.substr(f.find_first_of("0123456789")))) = true;
        const D field = DressShopTable::pairs()[static_cast<std::size_t>(c.pair)].choice;
        GameVars::choice(field) = c.choice;
        ShopScene& shop = openShop(k, 0);
        k.tap(*shop.chooserButton());
        ASSERT_NE(shop.chooser(), nullptr);
        EXPECT_EQ(shop.slotCount(), 0) << "the page's slots are gone";
        DecorChooser& ch = *shop.chooser();
        ShopSlot& left = ch.slot(2 * c.pair);
        ShopSlot& right = ch.slot(2 * c.pair + 1);
        EXPECT_FLOAT_EQ(left.dim(), c.leftAlpha);
        EXPECT_FLOAT_EQ(right.dim(), c.rightAlpha);
        EXPECT_EQ(left.tickShown(), c.choice == 1);
        EXPECT_EQ(right.tickShown(), c.choice == 2);
        const int commits = k.store->commitCount();
        k.tap(c.touchUpgraded ? right : left);
        EXPECT_EQ(GameVars::choice(field), c.after);
        EXPECT_EQ(left.tickShown(), c.after == 1);
        EXPECT_EQ(right.tickShown(), c.after == 2);
        EXPECT_EQ(k.store->commitCount(), commits) << "touches do not save";
        k.tap(ch.back());
        EXPECT_EQ(k.store->commitCount(), commits + 1) << "Back saves";
        EXPECT_EQ(k.stored(fieldOf(field)), Settings::numberText(c.after));
        EXPECT_EQ(shop.page(), 1);
        EXPECT_EQ(shop.slotCount(), 7);
        EXPECT_NE(shop.chooserButton(), nullptr);
    }
}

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
        EXPECT_EQ(shop.slot(1)->dim(), page == 1 ? 0.3f : 0.3f) << "the frames run again";
    }
}

}  // namespace
