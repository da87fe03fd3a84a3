// Jewellery customers: arrivals, the seated state machine as the scene drives it, and the price.
#include <gtest/gtest.h>

#include <functional>

#include "GameSceneJewelProbe.h"
#include "JewelPlayKit.h"
#include "jewelery/GameSceneJewel.h"
#include "objects/custMainjewel.h"
#include "objects/itemjewels.h"
#include "objects/items.h"
#include "platform/display/Image.h"
#include "utils/GameVars.h"

namespace {

struct Seated {
    JewelPlayKit k;
    std::shared_ptr<JewelCust> c;
    explicit Seated(int level) : k(level, {}, 9) {
        k.startPlay();
        EXPECT_TRUE(k.runUntil([&] { return k.customer(0) && k.customer(0)->State == JewelState::AskingOrder; }, 400));
        c = k.customer(0);
    }
    GameSceneJewel& s() { return *k.scene; }
    std::shared_ptr<itemjewels> otherPiece(bool sameKind) {
        for (auto& p : inside(s()).ornamentsArr())
            if (p != c->jewelname && (p->itemCount == c->jeweltype) == sameKind) return p;
        return nullptr;
    }
    // What the scene writes when a piece is dropped on her.
    void give(const std::shared_ptr<itemjewels>& piece) {
        piece->goHome();
        piece->setVisible(false);
        piece->draggable = false;
        c->jewelItem = piece;
        c->State = JewelState::gotJewel;
    }
    void toAskingPack() {
        give(c->jewelname);
        ASSERT_TRUE(k.runUntil([&] { return c->State == JewelState::AskingPack; }, 150));
    }
    void coffee() {
        c->readingState = c->State;
        c->State = JewelState::giveCoffee;
    }
    bool pileShown() { return inside(s()).cashArr()[c->seatNum - 1]->visible(); }
};

struct StateCase {
    const char* name;
    std::function<void(Seated&)> setUp;
    int frames;
    JewelState state;
    std::function<void(Seated&)> check = {};
};

}  // namespace

TEST(JewelCustomerStates, TheStateTable) {
    const StateCase cases[] = {
        {.name = "right piece",
         .setUp = [](Seated& t) { t.give(t.c->jewelname); },
         .frames = 1,
         .state = JewelState::TryJewel,
         .check =
             [](Seated& t) {
                 EXPECT_FALSE(inside(t.s()).mirrorArr()[t.c->seatNum - 1]->visible());
                 EXPECT_EQ(inside(t.s()).cashScore()[t.c->seatNum - 1],
                           custMainjewel::price(t.c->jeweltype, t.c->jewelname->numCount, 1, 4));
             }},
        {.name = "try-on ends in the box wish",
         .setUp = [](Seated& t) { t.give(t.c->jewelname); },
         .frames = 101,
         .state = JewelState::AskingPack,
         .check =
             [](Seated& t) {
                 EXPECT_TRUE(t.c->jewelname->visible());
                 EXPECT_TRUE(inside(t.s()).mirrorArr()[t.c->seatNum - 1]->visible());
                 EXPECT_TRUE(t.c->cashOnPopup);
             }},
        {.name = "piece of another kind",
         .setUp = [](Seated& t) { t.give(t.otherPiece(false)); },
         .frames = 1,
         .state = JewelState::sitWithAngry,
         .check = [](Seated& t) { EXPECT_TRUE(t.c->jewelItem->visible()); }},
        {.name = "other variant of her kind",
         .setUp = [](Seated& t) { t.give(t.otherPiece(true)); },
         .frames = 1,
         .state = JewelState::sitWithAngry,
         .check = [](Seated& t) { EXPECT_TRUE(t.c->jewelItem->draggable); }},
        {.name = "stage rises every 200 frames",
         .setUp = [](Seated& t) { t.c->times = 199; },
         .frames = 1,
         .state = JewelState::AskingOrder,
         .check = [](Seated& t) { EXPECT_EQ(t.c->timeNum, 2); }},
        {.name = "patience runs out at 1300",
         .setUp = [](Seated& t) { t.c->times = custMainjewel::kPatience - 1; },
         .frames = 1,
         .state = JewelState::sitWithAngry,
         .check = [](Seated& t) { EXPECT_FALSE(t.c->iconName); }},
        {.name = "angry customer leaves her seat at once",
         .setUp = [](Seated& t) { t.c->times = custMainjewel::kPatience - 1; },
         .frames = 31,
         .state = JewelState::Going,
         .check =
             [](Seated& t) {
                 EXPECT_EQ(inside(t.s()).customer()->seatArr.back(), t.c->seatNum);
                 EXPECT_FALSE(t.pileShown());
             }},
        {.name = "right piece in the last frame pays stage 7",
         .setUp =
             [](Seated& t) {
                 t.c->times = custMainjewel::kPatience - 1;
                 t.c->timeNum = 7;
                 t.give(t.c->jewelname);
             },
         .frames = 1,
         .state = JewelState::TryJewel,
         .check =
             [](Seated& t) {
                 EXPECT_EQ(inside(t.s()).cashScore()[t.c->seatNum - 1],
                           custMainjewel::price(t.c->jeweltype, t.c->jewelname->numCount, 7, 4));
             }},
        {.name = "coffee holds the wish's patience",
         .setUp =
             [](Seated& t) {
                 t.c->times = 450;
                 t.c->timeNum = 3;
                 t.coffee();
             },
         .frames = 101,
         .state = JewelState::AskingOrder,
         .check =
             [](Seated& t) {
                 EXPECT_EQ(t.c->times, 450);
                 EXPECT_EQ(t.c->timeNum, 3);
                 EXPECT_FALSE(t.c->cashOnPopup);
                 EXPECT_TRUE(t.c->quadName);
             }},
        {.name = "coffee during the box wish brings the box bubble back",
         .setUp =
             [](Seated& t) {
                 t.toAskingPack();
                 t.c->times = 120;
                 t.coffee();
             },
         .frames = 101,
         .state = JewelState::AskingPack,
         .check =
             [](Seated& t) {
                 EXPECT_EQ(t.c->times, 120);
                 EXPECT_TRUE(t.c->cashOnPopup);
             }},
        {.name = "drinking", .setUp = [](Seated& t) { t.coffee(); }, .frames = 50, .state = JewelState::cofeeDrinking},
        {.name = "right box",
         .setUp =
             [](Seated& t) {
                 t.toAskingPack();
                 t.c->jewelItem = t.c->jewelname;
                 t.c->State = JewelState::gotJewelPack;
             },
         .frames = 1,
         .state = JewelState::happyMood,
         .check = [](Seated& t) { EXPECT_TRUE(t.c->packName); }},
        {.name = "served customer leaves her pile and keeps her seat",
         .setUp =
             [](Seated& t) {
                 t.toAskingPack();
                 t.c->jewelItem = t.c->jewelname;
                 t.c->State = JewelState::gotJewelPack;
             },
         .frames = 22,
         .state = JewelState::Going,
         .check =
             [](Seated& t) {
                 EXPECT_TRUE(t.pileShown());
                 EXPECT_EQ(t.c->packNum, 1);
                 for (int seat : inside(t.s()).customer()->seatArr) EXPECT_NE(seat, t.c->seatNum);
             }},
        {.name = "wrong box",
         .setUp =
             [](Seated& t) {
                 t.toAskingPack();
                 t.c->jewelItem = t.otherPiece(true);
                 t.c->State = JewelState::gotJewelPack;
             },
         .frames = 1,
         .state = JewelState::sitWithAngry,
         .check = [](Seated& t) { EXPECT_FALSE(t.pileShown()); }},
    };
    for (const StateCase& sc : cases) {
        SCOPED_TRACE(sc.name);
        Seated t(4);
        ASSERT_TRUE(t.c);
        sc.setUp(t);
        t.k.frames(sc.frames);
        EXPECT_EQ(t.c->State, sc.state);
        if (sc.check) sc.check(t);
    }
}

TEST(JewelCustomerStates, PriceTable) {
    struct Case {
        int kind, variant, stage, level;
        double price;
    };
    const Case cases[] = {{.kind = 2, .variant = 4, .stage = 3, .level = 10, .price = 153},
                          {.kind = 1, .variant = 12, .stage = 7, .level = 25, .price = 492},
                          {.kind = 5, .variant = 1, .stage = 1, .level = 1, .price = 16},
                          {.kind = 3, .variant = 9, .stage = 1, .level = 10, .price = 231},
                          {.kind = 4, .variant = 8, .stage = 7, .level = 1, .price = 132},
                          {.kind = 1, .variant = 1, .stage = 1, .level = 1, .price = 36}};
    for (const Case& c : cases)
        EXPECT_EQ(custMainjewel::price(c.kind, c.variant, c.stage, c.level), c.price)
            << c.kind << " " << c.variant << " " << c.stage << " " << c.level;
}

TEST(JewelCustomerStates, ArrivalsDoorAndWishes) {
    JewelPlayKit k(3, {}, 13);
    k.startPlay();
    k.frames(11);
    EXPECT_EQ(inside(k.scene).door()->nums, 1);
    k.frame();
    EXPECT_EQ(inside(k.scene).door()->nums, 2) << "the door opens on the 12th frame";
    k.frames(7);
    EXPECT_TRUE(inside(k.scene).customer()->arrayCust.empty());
    k.frame();
    ASSERT_EQ(inside(k.scene).customer()->arrayCust.size(), 1u) << "the first customer comes on the 20th frame";
    EXPECT_EQ(inside(k.scene).door()->nums, 1) << "she closes the door as she sets off";
    // Every kind is wished once within each block of five arrivals; seats are never shared.
    std::vector<int> kinds;
    for (int i = 0; i < 30 * 200 && kinds.size() < 5; ++i) {
        k.frame();
        const auto& slots = inside(k.scene).customer()->arrayCust;
        if (slots.size() > kinds.size()) kinds.push_back(slots.back().rec->jeweltype);
        // Keep seats free: send seated customers away angry.
        for (const CustSlot<JewelCust>& s : slots)
            if (!s.empty() && s.rec->State == JewelState::AskingOrder) s.rec->times = custMainjewel::kPatience - 1;
    }
    ASSERT_EQ(kinds.size(), 5u);
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3, 4, 5}));
}

// After her first try-on a customer asks, about one time in two, for a second piece of the same
// kind, from level 7 on only, and never for a third.
TEST(JewelCustomerStates, SecondWishComesFromLevelSevenOnlyOnceAndOfTheSameKind) {
    struct Case {
        int level;
        bool secondWishes;
    };
    for (const Case& lc : {Case{.level = 2, .secondWishes = false}, Case{.level = 6, .secondWishes = false},
                           Case{.level = 7, .secondWishes = true}, Case{.level = 9, .secondWishes = true}}) {
        SCOPED_TRACE("level " + std::to_string(lc.level));
        int second = 0, straightToTheBox = 0;
        for (int seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            JewelPlayKit k(lc.level, {}, static_cast<std::uint64_t>(seed));
            k.startPlay();
            ASSERT_TRUE(
                k.runUntil([&] { return k.customer(0) && k.customer(0)->State == JewelState::AskingOrder; }, 400));
            auto c = k.customer(0);
            const int kind = c->jeweltype;
            const auto bringWish = [&] {
                c->times = 0;
                c->jewelname->setVisible(false);
                c->jewelItem = c->jewelname;
                c->State = JewelState::gotJewel;
                return k.runUntil(
                    [&] { return c->State == JewelState::AskingOrder || c->State == JewelState::AskingPack; }, 150);
            };
            const std::shared_ptr<itemjewels> first = c->jewelname;
            ASSERT_TRUE(bringWish());
            if (c->State == JewelState::AskingPack) {
                ++straightToTheBox;
                EXPECT_EQ(c->jewelname, first);
                continue;
            }
            ++second;
            EXPECT_NE(c->jewelname, first) << "a new piece";
            EXPECT_EQ(c->jewelname->itemCount, kind) << "of the same kind";
            EXPECT_EQ(c->totalOrder, 1);
            ASSERT_TRUE(bringWish());
            EXPECT_EQ(c->State, JewelState::AskingPack) << "no third wish";
        }
        if (lc.secondWishes) {
            EXPECT_GT(second, 0) << "a second wish comes";
            EXPECT_GT(straightToTheBox, 0) << "but not every time";
        } else {
            EXPECT_EQ(second, 0) << "no second wish below level 7";
        }
    }
}
