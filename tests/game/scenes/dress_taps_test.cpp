// Taps on the dress floor: the order each furniture tap queues, when taps are refused, the cash
// pile, the magazines and the sound switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "DressPlayKit.h"
#include "GameSceneProbe.h"
#include "Main.h"
#include "objects/BubbleSpot.h"
#include "objects/CustMain.h"
#include "objects/custAdding.h"
#include "objects/hero.h"
#include "objects/heroAdd.h"
#include "objects/items.h"
#include "platform/display/Button.h"
#include "play/PlayHud.h"
#include "scenes/GameScene.h"
#include "utils/GameVars.h"

namespace {

struct Queued {
    int column = -1, row = -1;
    items* prop = nullptr;
};

Queued lastOrder(DressPlayKit& k) {
    if (inside(k.scene).orders().empty()) return {};
    const Order& o = inside(k.scene).orders().back();
    return {o.column, o.row, o.target.prop.get()};
}

}  // namespace

TEST(DressTaps, FurnitureTapsQueueTheirTargets) {
    struct Case {
        const char* what;
        int level;
        std::shared_ptr<items> (*tapped)(GameScene&);
        std::shared_ptr<items> (*queued)(GameScene&) = nullptr;  // nullptr: nothing is queued
        int column;
    };
    const Case cases[] = {
        {.what = "rack dress on stand 1",
         .level = 5,
         .tapped = [](GameScene& s) { return inside(s).MainDressArr()[0]; },
         .queued = [](GameScene& s) { return inside(s).MainDressArr()[0]; },
         .column = 10},
        {.what = "rack dress on stand 6",
         .level = 5,
         .tapped = [](GameScene& s) { return inside(s).MainDressArr()[5]; },
         .queued = [](GameScene& s) { return inside(s).MainDressArr()[5]; },
         .column = 8},
        {.what = "room 1, free picture",
         .level = 5,
         .tapped = [](GameScene& s) { return inside(s).dressingRoom1(); },
         .queued = [](GameScene& s) { return inside(s).dressingRoom4(); },
         .column = 24},
        {.what = "room 2, free picture",
         .level = 5,
         .tapped = [](GameScene& s) { return inside(s).dressingRoom2(); },
         .queued = [](GameScene& s) { return inside(s).dressingRoom5(); },
         .column = 25},
        {.what = "room 3 before level 6",
         .level = 5,
         .tapped = [](GameScene& s) { return inside(s).dressingRoom3(); },
         .column = 0},
        {.what = "room 3 from level 6",
         .level = 6,
         .tapped = [](GameScene& s) { return inside(s).dressingRoom3(); },
         .queued = [](GameScene& s) { return inside(s).dressingRoom6(); },
         .column = 26},
        {.what = "counter",
         .level = 5,
         .tapped = [](GameScene& s) { return inside(s).counter(); },
         .queued = [](GameScene& s) { return inside(s).counter(); },
         .column = 0},
        {.what = "bag type 1",
         .level = 5,
         .tapped = [](GameScene& s) { return inside(s).pack2(); },
         .queued = [](GameScene& s) { return inside(s).pack2(); },
         .column = 0},
        {.what = "bag type 2, not on the counter",
         .level = 5,
         .tapped = [](GameScene& s) { return inside(s).pack3(); },
         .column = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DressPlayKit k(c.level);
        k.startPlay();
        auto target = c.tapped(*k.scene);
        k.tap(*target);
        if (!c.queued) {
            EXPECT_EQ(k.queueSize(), 0);
            continue;
        }
        ASSERT_EQ(k.queueSize(), 1);
        const Queued q = lastOrder(k);
        EXPECT_EQ(q.column, c.column);
        EXPECT_EQ(q.row, c.column);
        EXPECT_EQ(q.prop, c.queued(*k.scene).get());
    }
}

TEST(DressTaps, RepeatedPausedAndOccupiedTaps) {
    DressPlayKit k(3);
    k.startPlay();
    for (int i = 0; i < 3; ++i) k.tap(*inside(k.scene).MainDressArr()[1]);
    EXPECT_EQ(k.queueSize(), 3) << "three taps, three orders";
    // With the pause box open the furniture takes no tap.
    k.tap(*inside(k.scene).hud()->pause);
    ASSERT_TRUE(inside(k.scene).Paused());
    k.scene->tryExit();
    k.scene->pauseCheck();
    k.tap(*inside(k.scene).counter());
    EXPECT_EQ(k.queueSize(), 3);
    k.scene->tryExit();
    // Room 1 while occupied: the occupied picture takes the tap and queues the same order.
    inside(k.scene).dressingRoom1()->setVisible(false);
    inside(k.scene).dressingRoom4()->setVisible(true);
    k.tap(*inside(k.scene).dressingRoom4());
    ASSERT_EQ(k.queueSize(), 4);
    EXPECT_EQ(lastOrder(k).prop, inside(k.scene).dressingRoom4().get());
    EXPECT_EQ(lastOrder(k).column, 24);
}

TEST(DressTaps, CashPileIsCollectedWithoutCredit) {
    DressPlayKit k(2);
    k.startPlay();
    k.tapCashPile();
    EXPECT_FALSE(inside(k.scene).cash()->visible()) << "a hidden pile takes no tap";
    inside(k.scene).cash()->setVisible(true);
    inside(k.scene).counter()->fill = true;
    GameVars::cash = 140;
    inside(k.scene).setScored(90);
    k.tapCashPile();
    EXPECT_FALSE(inside(k.scene).cash()->visible());
    EXPECT_FALSE(inside(k.scene).counter()->fill);
    EXPECT_EQ(GameVars::cash, 140);
    EXPECT_EQ(inside(k.scene).scored(), 90);
}

TEST(DressTaps, SoundSwitchFlipsAndShowsTheOtherPictures) {
    Main::soundOn = true;
    DressPlayKit k(2);
    k.startPlay();
    const auto onPicture = inside(k.scene).hud()->sound->upState();
    k.tap(*inside(k.scene).hud()->sound);
    EXPECT_FALSE(Main::soundOn);
    EXPECT_NE(inside(k.scene).hud()->sound->upState(), onPicture);
    k.tap(*inside(k.scene).hud()->sound);
    EXPECT_TRUE(Main::soundOn);
    EXPECT_EQ(inside(k.scene).hud()->sound->upState(), onPicture);
}

TEST(DressTaps, MagazineGoesToTheFirstWaitingCustomerItTouches) {
    DressPlayKit k(2, {"upUpgrade1"});
    k.startPlay();
    ASSERT_TRUE(inside(k.scene).book1());
    // Two seated customers.
    for (int i = 0; i < 30 * 60 && k.customers().size() < 2; ++i) k.frame();
    for (int i = 0; i < 200; ++i) k.frame();
    auto seatedSlots = [&] {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < inside(k.scene).customer()->arrayCust.size(); ++i) {
            const CustSlot<DressCust>& s = inside(k.scene).customer()->arrayCust[i];
            if (!s.empty() && s.rec->State == DressState::sitWait) out.push_back(i);
        }
        return out;
    };
    const auto seated = seatedSlots();
    ASSERT_GE(seated.size(), 1u);
    const CustSlot<DressCust>& first = inside(k.scene).customer()->arrayCust[seated[0]];
    const plat::Rect to = first.figure->bounds(nullptr);
    const plat::Rect from = inside(k.scene).book1()->bounds(nullptr);
    k.h.touch(0, plat::TouchPhase::Began, from.x + 2, from.y + 2);
    k.h.touch(0, plat::TouchPhase::Moved, to.x + to.width / 2, to.y + to.height / 2);
    EXPECT_TRUE(inside(k.scene).moveBook1());
    k.frame();  // the drag step: the customer takes it
    EXPECT_EQ(first.rec->readingState, 1) << "she reads magazine 1";
    EXPECT_FALSE(inside(k.scene).book1()->visible());
    EXPECT_FALSE(inside(k.scene).moveBook1());
    k.h.touch(0, plat::TouchPhase::Ended, to.x + to.width / 2, to.y + to.height / 2);
    EXPECT_FALSE(inside(k.scene).book1()->visible()) << "taken, it stays hidden on its stand";
    // Reading freezes the seated patience; 350 frames from the take the magazine comes back.
    EXPECT_EQ(first.rec->readingTime, 1);
    const int times = first.rec->times;
    k.frames(348);
    EXPECT_EQ(first.rec->times, times);
    EXPECT_EQ(inside(k.scene).customer()->arrayCust[seated[0]].figure->look(), "custReadingBook1");
    k.frame();
    EXPECT_EQ(first.rec->readingState, 0) << "she reads no magazine";
    EXPECT_TRUE(inside(k.scene).book1()->visible());
    EXPECT_EQ(inside(k.scene).customer()->arrayCust[seated[0]].figure->look(), "custSitHappy");
}

// ---- taps on what a customer asks for, wherever she stands, on every screen class

namespace {

// One prop tapped at the middle of its picture, and the prop whose order that queues (none: the
// cash pile, which is collected and queues nothing). `standIns` may take that tap in its place
// with the same effect: the bags on the counter, whose orders lead to the counter too (the
// reception desk reaches past the screen's edge, so its picture's middle lies under a bag).
struct Aim {
    std::string what;
    items* tapped;
    items* queued;
    std::vector<items*> standIns = {};
};

// A moment at which a customer asks for something, and the props she may want then.
struct Moment {
    std::string what;
    std::function<std::shared_ptr<DressCust>(DressPlayKit&)> bring;  // the customer, asking
    std::function<std::vector<Aim>(GameSceneProbe)> aims;
};

bool isServingProp(GameSceneProbe in, const plat::DisplayObject* o) {
    for (const auto* p :
         {&in.dressingRoom1(), &in.dressingRoom2(), &in.dressingRoom3(), &in.dressingRoom4(), &in.dressingRoom5(),
          &in.dressingRoom6(), &in.counter(), &in.pack1(), &in.pack2(), &in.pack3(), &in.cash()})
        if (o == p->get()) return true;
    for (const auto& d : in.MainDressArr())
        if (o == d.get()) return true;
    return false;
}

// Over a grid of 10 x 10 points of the prop's picture: the points that a touch would carry to
// something else than the prop, a serving prop lying in front of it (a bag on the counter) or a
// customer's body: a bubble, a patience icon, a hanger, a pot.
int lostPoints(DressPlayKit& k, items& prop) {
    const plat::Rect b = prop.childAt(0)->bounds(nullptr);
    int lost = 0;
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) {
            const plat::Point p{b.x + b.width * (i + 0.5f) / 10, b.y + b.height * (j + 0.5f) / 10};
            if (k.landing(prop, p) != DressPlayKit::Landing::Other) continue;
            lost += !isServingProp(inside(k.scene), k.thingAt(p));
        }
    return lost;
}

std::vector<Aim> rooms(GameSceneProbe in) {
    return {{"room 1", in.dressingRoom1().get(), in.dressingRoom4().get()},
            {"room 2", in.dressingRoom2().get(), in.dressingRoom5().get()},
            {"room 3", in.dressingRoom3().get(), in.dressingRoom6().get()}};
}

std::vector<Aim> bags(GameSceneProbe in) {
    return {{"bag type 1", in.pack2().get(), in.pack2().get()},
            {"bag type 2", in.pack3().get(), in.pack3().get()},
            {"bag type 3", in.pack1().get(), in.pack1().get()}};
}

std::vector<Aim> counterAndBags(GameSceneProbe in) {
    std::vector<Aim> aims = {
        {.what = "counter", .tapped = in.counter().get(), .queued = in.counter().get(), .standIns = {}}};
    for (const Aim& a : bags(in)) {
        aims.push_back(a);
        aims.front().standIns.push_back(a.tapped);
    }
    return aims;
}

std::vector<Aim> rack(GameSceneProbe in) {
    std::vector<Aim> aims;
    for (const auto& d : in.MainDressArr())
        aims.push_back({"rack dress on stand " + std::to_string(d->posNum), d.get(), d.get()});
    return aims;
}

// The first customer sits on `seat` and orders.
std::shared_ptr<DressCust> orderedOn(DressPlayKit& k, int seat) {
    inside(k.scene).customer()->seatArr = {seat};
    std::shared_ptr<DressCust> c;
    if (!k.runUntil([&] { return (c = k.customer(0)) && c->State == DressState::sitWait; }, 600)) return nullptr;
    k.tap(*inside(k.scene).customer()->arrayCust[0].figure);
    return k.runUntil([&] { return c->State == DressState::Ordered; }, 600) ? c : nullptr;
}

std::vector<Moment> moments() {
    std::vector<Moment> out;
    for (int seat = 1; seat <= 3; ++seat)
        out.push_back({"seat " + std::to_string(seat) + ", she asks for a dress",
                       [seat](DressPlayKit& k) { return orderedOn(k, seat); }, rack});
    for (int stand = 1; stand <= 6; ++stand) {
        const std::string at = "rack stand " + std::to_string(stand);
        out.push_back({at + ", she asks for a dressing room",
                       [stand](DressPlayKit& k) { return k.askAtStand(stand, 1); }, rooms});
        out.push_back({at + ", she asks for the counter", [stand](DressPlayKit& k) { return k.askAtStand(stand, 0); },
                       counterAndBags});
    }
    out.push_back({"the counter, she asks for a bag",
                   [](DressPlayKit& k) -> std::shared_ptr<DressCust> {
                       auto c = k.askAtStand(4, 0);
                       if (!c) return nullptr;
                       k.tap(*inside(k.scene).counter());
                       return k.runUntil([&] { return c->State == DressState::AskingPack; }, 900) ? c : nullptr;
                   },
                   bags});
    out.push_back({"room 1, she asks for her next dress",
                   [](DressPlayKit& k) -> std::shared_ptr<DressCust> {
                       auto c = k.askAtStand(1, 2);
                       if (!c) return nullptr;
                       k.tap(*inside(k.scene).dressingRoom1());
                       return k.runUntil([&] { return c->State == DressState::AskingNextDress; }, 900) ? c : nullptr;
                   },
                   [](GameSceneProbe in) {
                       std::vector<Aim> aims = rack(in);
                       aims.push_back({"her room", in.dressingRoom4().get(), in.dressingRoom4().get()});
                       return aims;
                   }});
    return out;
}

}  // namespace

class TapsWhileSheAsks : public ::testing::TestWithParam<ScreenClass> {};

// A tap on the picture of what she may want reaches it, wherever her bubble and patience icon
// stand; only her body takes a tap, and then only where it lies over the prop's edge.
TEST_P(TapsWhileSheAsks, ReachWhatSheAsksFor) {
    // The bags of types 2 and 3 on the counter; then every purchase, with the pots before the
    // rooms, the mats, the lamps, the curtained rooms and the reception desk.
    const std::vector<std::string> purchases[] = {{"upItem6", "upItem7"}, DressPlayKit::everythingOwned()};
    for (const auto& owned : purchases)
        for (const Moment& m : moments()) {
            SCOPED_TRACE(m.what + (owned.size() > 2 ? ", everything bought" : ""));
            DressPlayKit k(GetParam(), 6, owned);  // level 6 opens room 3
            k.startPlay();
            const std::shared_ptr<DressCust> c = m.bring(k);
            ASSERT_TRUE(c) << "she never came to ask";
            ASSERT_TRUE(c->iconName && c->iconName->stage()) << "her bubble shows";
            const GameSceneProbe in = inside(k.scene);
            const std::size_t queuedBefore = in.orders().size();
            std::vector<Aim> aims = m.aims(in);
            aims.push_back({"cash pile", in.cash().get(), nullptr});
            in.cash()->setVisible(true);  // a pile may lie on the counter while she asks
            for (const Aim& a : aims) {
                SCOPED_TRACE(a.what);
                EXPECT_EQ(lostPoints(k, *a.tapped), 0) << "points of its picture that reach no prop and no body";
                // Beside her, the bubble and the icon hide none of it either (the next-dress bubble
                // stands on her room).
                if (c->State == DressState::AskingNextDress || !a.tapped->visible()) continue;
                for (const auto* p : {&c->iconName, &c->custTime})
                    if (*p) {
                        EXPECT_EQ(BubbleSpot::overlap((*p)->bounds(nullptr), a.tapped->bounds(nullptr)), 0);
                    }
            }
            in.cash()->setVisible(false);
            for (const Aim& a : aims) {
                SCOPED_TRACE(a.what);
                const std::size_t before = in.orders().size();
                if (!a.queued) {
                    in.cash()->setVisible(true);
                    in.counter()->fill = true;
                }
                const plat::Point centre = DressPlayKit::pictureMiddle(*a.tapped);
                items* reached = dynamic_cast<items*>(k.thingAt(centre));
                const bool standIn = std::ranges::find(a.standIns, reached) != a.standIns.end();
                EXPECT_TRUE(k.landing(*a.tapped, centre) == DressPlayKit::Landing::Target || standIn)
                    << "its centre reaches it";
                k.tap(*a.tapped);
                if (!a.queued) {
                    EXPECT_FALSE(in.cash()->visible()) << "collected";
                    EXPECT_EQ(in.orders().size(), before);
                    continue;
                }
                ASSERT_EQ(in.orders().size(), before + 1);
                EXPECT_EQ(in.orders().back().target.prop.get(), standIn ? reached : a.queued);
            }
            ASSERT_EQ(in.orders().size(), queuedBefore + aims.size() - 1);
            for (std::size_t i = queuedBefore; i < in.orders().size(); ++i)
                EXPECT_NE(in.orders()[i].target.cust, c) << "no tap went to her";
        }
}

// Pictures of the customers at rack stands 1 and 4 asking for a room and for the counter, with a
// cash pile on the counter, in build/screens.
TEST_P(TapsWhileSheAsks, ScreenshotsAtStandsOneAndFour) {
    const std::string dir = std::string(LISSELLE_BUILD_DIR) + "/screens";
    std::filesystem::create_directories(dir);
    for (int stand : {1, 4})
        for (int tries : {1, 0}) {
            const std::string name =
                "dress_asking_stand" + std::to_string(stand) + (tries ? "_room_" : "_counter_") + GetParam().name;
            SCOPED_TRACE(name);
            DressPlayKit k(GetParam(), 6);
            k.startPlay();
            const std::shared_ptr<DressCust> c = k.askAtStand(stand, tries);
            ASSERT_TRUE(c);
            inside(k.scene).cash()->setVisible(true);
            const std::string path = dir + "/" + name + ".png";
            std::filesystem::remove(path);
            ASSERT_TRUE(k.h.screenshot(path));
            // Drawn again without her bubble: it shows where it stands, and nothing she may want
            // looks otherwise at its centre.
            const plat::Point bubble = DressPlayKit::pictureMiddle(*c->iconName);
            for (const auto* p : {&c->iconName, &c->dressItem, &c->custTime})
                if (*p) (*p)->setVisible(false);
            const std::string bare = std::string(LISSELLE_BUILD_DIR) + "/" + name + "_without_bubble.png";
            ASSERT_TRUE(k.h.screenshot(bare));
            const auto pixel = [](const std::string& file, plat::Point p) {
                return plat::Harness::readPixel(file, static_cast<int>(p.x), static_cast<int>(p.y));
            };
            ASSERT_TRUE(pixel(path, bubble));
            EXPECT_NE(pixel(path, bubble), pixel(bare, bubble)) << "her bubble is drawn";
            const GameSceneProbe in = inside(k.scene);
            for (items* prop :
                 {in.dressingRoom1().get(), in.dressingRoom2().get(), in.counter().get(), in.cash().get()}) {
                SCOPED_TRACE(prop->key());
                const plat::Point centre = DressPlayKit::pictureMiddle(*prop);
                EXPECT_EQ(pixel(path, centre), pixel(bare, centre));
            }
            std::filesystem::remove(bare);
        }
}

INSTANTIATE_TEST_SUITE_P(ScreenClasses, TapsWhileSheAsks, ::testing::Values(kDesignClass, kHdpiClass, kXhdpiClass),
                         [](const auto& info) { return std::string("On") + info.param.name; });
