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
    std::function<void(Seated&)> check;
};

}  // namespace

TEST(JewelCustomerStates, TheStateTable) {
    const StateCase cases[] = {
        {"right piece", [](Seated& t) { t.give(t.c->jewelname); }, 1, JewelState::TryJewel,
         [](Seated& t) {
             EXPECT_FALSE(inside(t.s()).mirrorArr()[t.c->seatNum - 1]->visible());
             EXPECT_EQ(inside(t.s()).cashScore()[t.c->seatNum - 1],
                       custMainjewel::price(t.c->jeweltype, t.c->jewelname->numCount, 1, 4));
         }},
        {"try-on ends in the box wish", [](Seated& t) { t.give(t.c->jewelname); }, 101, JewelState::AskingPack,
         [](Seated& t) {
             EXPECT_TRUE(t.c->jewelname->visible());
             EXPECT_TRUE(inside(t.s()).mirrorArr()[t.c->seatNum - 1]->visible());
             EXPECT_TRUE(t.c->cashOnPopup);
         }},
        {"piece of another kind", [](Seated& t) { t.give(t.otherPiece(false)); }, 1, JewelState::sitWithAngry,
         [](Seated& t) { EXPECT_TRUE(t.c->jewelItem->visible()); }},
        {"other variant of her kind", [](Seated& t) { t.give(t.otherPiece(true)); }, 1, JewelState::sitWithAngry,
         [](Seated& t) { EXPECT_TRUE(t.c->jewelItem->draggable); }},
        {"stage rises every 200 frames", [](Seated& t) { t.c->times = 199; }, 1, JewelState::AskingOrder,
         [](Seated& t) { EXPECT_EQ(t.c->timeNum, 2); }},
        {"patience runs out at 1300", [](Seated& t) { t.c->times = custMainjewel::kPatience - 1; }, 1,
         JewelState::sitWithAngry, [](Seated& t) { EXPECT_FALSE(t.c->iconName); }},
        {"angry customer leaves her seat at once", [](Seated& t) { t.c->times = custMainjewel::kPatience - 1; }, 31,
         JewelState::Going,
         [](Seated& t) {
             EXPECT_EQ(inside(t.s()).customer()->seatArr.back(), t.c->seatNum);
             EXPECT_FALSE(t.pileShown());
         }},
        {"right piece in the last frame pays stage 7",
         [](Seated& t) {
             t.c->times = custMainjewel::kPatience - 1;
             t.c->timeNum = 7;
             t.give(t.c->jewelname);
         },
         1, JewelState::TryJewel,
         [](Seated& t) {
             EXPECT_EQ(inside(t.s()).cashScore()[t.c->seatNum - 1],
                       custMainjewel::price(t.c->jeweltype, t.c->jewelname->numCount, 7, 4));
         }},
        {"coffee holds the wish's patience",
         [](Seated& t) {
             t.c->times = 450;
             t.c->timeNum = 3;
             t.coffee();
         },
         101, JewelState::AskingOrder,
         [](Seated& t) {
             EXPECT_EQ(t.c->times, 450);
             EXPECT_EQ(t.c->timeNum, 3);
             EXPECT_FALSE(t.c->cashOnPopup);
             EXPECT_TRUE(t.c->quadName);
         }},
        {"coffee during the box wish brings the box bubble back",
         [](Seated& t) {
             t.toAskingPack();
             t.c->times = 120;
             t.coffee();
         },
         101, JewelState::AskingPack,
         [](Seated& t) {
             EXPECT_EQ(t.c->times, 120);
             EXPECT_TRUE(t.c->cashOnPopup);
         }},
        {"drinking", [](Seated& t) { t.coffee(); }, 50, JewelState::cofeeDrinking, nullptr},
        {"right box",
         [](Seated& t) {
             t.toAskingPack();
             t.c->jewelItem = t.c->jewelname;
             t.c->State = JewelState::gotJewelPack;
         },
         1, JewelState::happyMood, [](Seated& t) { EXPECT_TRUE(t.c->packName); }},
        {"served customer leaves her pile and keeps her seat",
         [](Seated& t) {
             t.toAskingPack();
             t.c->jewelItem = t.c->jewelname;
             t.c->State = JewelState::gotJewelPack;
         },
         22, JewelState::Going,
         [](Seated& t) {
             EXPECT_TRUE(t.pileShown());
             EXPECT_EQ(t.c->packNum, 1);
             for (int seat : inside(t.s()).customer()->seatArr) EXPECT_NE(seat, t.c->seatNum);
         }},
        {"wrong box",
         [](Seated& t) {
             t.toAskingPack();
             t.c->jewelItem = t.otherPiece(true);
             t.c->State = JewelState::gotJewelPack;
         },
         1, JewelState::sitWithAngry, [](Seated& t) { EXPECT_FALSE(t.pileShown()); }},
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
    const Case cases[] = {{2, 4, 3, 10, 153}, {1, 12, 7, 25, 492}, {5, 1, 1, 1, 16},
                          {3, 9, 1, 10, 231}, {4, 8, 7, 1, 132},   {1, 1, 1, 1, 36}};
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
    for (const Case& lc : {Case{2, false}, Case{6, false}, Case{7, true}, Case{9, true}}) {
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
