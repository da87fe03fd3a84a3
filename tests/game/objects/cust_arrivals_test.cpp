// Dress customers coming in: the arrival clock, the door, seats and looks, taps, pause looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "FakeCustFloor.h"
#include "objects/CustMain.h"
#include "objects/custAdding.h"
#include "platform/app/Harness.h"
#include "platform/display/TouchEvent.h"

namespace {

// A CustMain is driven on a fake floor one custActions call at a time, and what comes of it is
// read from the customer slots, the door, the order queue and the sound counts. The level is
// written to the floor before CustMain is built on it, so it is in place from the first frame. The
// harness is declared first and therefore outlives both the floor and CustMain. Tests often write
// the seat deck, the clock or a customer record by hand, which fixes what would otherwise be drawn
// or take a long walk to reach.
struct Shop {
    explicit Shop(int level) {
        f.levelInPlay = level;
        m = std::make_shared<CustMain>(f);
    }
    int present() const {
        return static_cast<int>(std::count_if(m->arrayCust.begin(), m->arrayCust.end(),
                                              [](const CustSlot<DressCust>& s) { return !s.empty(); }));
    }
    // Frames until a new customer comes in (at most `limit`), or -1.
    int nextArrival(int limit = 2000) {
        // Slots are counted, cleared ones included, so a growing array means an arrival even after
        // an earlier customer's slot was emptied.
        const std::size_t before = m->arrayCust.size();
        for (int i = 1; i <= limit; ++i) {
            m->custActions();
            // The frame of the arrival is counted too: a customer who comes in on the next call
            // gives 1.
            if (m->arrayCust.size() > before) return i;
        }
        return -1;
    }
    std::string doorKey() const { return f.door ? f.door->key() : ""; }
    // The touch is dispatched straight to the figure without any hit test, so her place on the
    // screen doesn't matter. The slot must hold a figure.
    void tap(std::size_t slot) {
        custAdding* fig = m->arrayCust[slot].figure.get();
        plat::Touch t;
        t.phase = plat::TouchPhase::Began;
        t.target = fig;
        plat::TouchEvent e({t});
        fig->dispatchEvent(e);
    }

    plat::Harness h;
    FakeCustFloor f;
    std::shared_ptr<CustMain> m;
};

}  // namespace

// The first arrival takes 20 frames: the door opens on frame 10 and closes again as she comes in
// on frame 20.
TEST(CustArrivals, FirstCustomerAndTheDoor) {
    Shop s(2);
    // The index is kept as a number and the door is looked up afresh later, because opening puts
    // another object in its place.
    const int doorIndex = s.f.bg->childIndex(s.f.door.get());
    for (int frame = 1; frame <= 9; ++frame) s.m->custActions();
    EXPECT_EQ(s.doorKey(), "doorClosed");
    s.m->custActions();  // frame 10: the door opens
    EXPECT_EQ(s.doorKey(), "doorOpen");
    EXPECT_EQ(s.f.soundCount("door1"), 1);
    EXPECT_EQ(s.f.bg->childIndex(s.f.door.get()), doorIndex) << "the door is replaced in place";
    EXPECT_EQ(s.nextArrival(), 10);  // frame 20
    EXPECT_EQ(s.doorKey(), "doorClosed");
    const DressCust& c = *s.m->arrayCust[0].rec;
    EXPECT_EQ(c.State, DressState::Enter);
    EXPECT_EQ(c.positionNum, 0);
    EXPECT_EQ(c.nums, 4);
    EXPECT_GE(s.m->custEnterTime, 500);
    EXPECT_LT(s.m->custEnterTime, 600);
    // Copied before the wait, so that a new gap set at the next arrival can't change the number
    // compared.
    const int gap = s.m->custEnterTime;
    EXPECT_EQ(s.nextArrival(), gap);
}

TEST(CustArrivals, EmptyShopShortcutSeatsAndTimeUp) {
    {
        SCOPED_TRACE("the last customer left: the next comes 11 frames after the shortcut");
        Shop s(2);
        ASSERT_EQ(s.nextArrival(), 20);
        // The figure is taken off its parent while the slot still holds it; clearing the slot
        // comes after.
        s.m->arrayCust[0].figure->removeFromParent(true);
        s.m->arrayCust[0].clear();
        s.m->custActions();  // shortcut, count restarts at 0
        // The door opens 10 frames before the arrival, as it did at 10 of 20. With 11 it opens on
        // the very next frame, and she follows 10 frames later.
        EXPECT_EQ(s.m->custEnterTime, 11);
        s.m->custActions();
        EXPECT_EQ(s.doorKey(), "doorOpen");
        EXPECT_EQ(s.nextArrival(), 10);
    }
    {
        SCOPED_TRACE("all seats taken: no counting until a seat comes back");
        Shop s(8);
        s.m->custEnterTime = 20;
        s.m->seatArr.clear();
        // After a hundred frames without a seat the count has not moved. Once seat 2 is back the
        // whole 20 frames still have to pass, so none of the idle time is credited.
        const int counted = s.m->custTimes;
        for (int i = 0; i < 100; ++i) s.m->custActions();
        EXPECT_EQ(s.m->custTimes, counted);
        s.m->seatArr = {2};
        EXPECT_EQ(s.nextArrival(), 20);
    }
    {
        SCOPED_TRACE("after the time is up nobody comes in");
        Shop s(2);
        s.f.timeUp = true;
        EXPECT_EQ(s.nextArrival(500), -1);
        EXPECT_EQ(s.doorKey(), "doorClosed");
    }
    {
        SCOPED_TRACE("the guided level lets one customer in");
        Shop s(1);
        EXPECT_EQ(s.nextArrival(), 20);
        EXPECT_TRUE(s.m->custEnterStart);
        // 3000 frames are several times the longest gap of 599 seen on level 2, so a second
        // customer would have shown up.
        EXPECT_EQ(s.nextArrival(3000), -1);
    }
}

// Three arrivals give three different looks and three different seats, which holds only if neither
// deck repeats a card before it runs out.
TEST(CustArrivals, DecksOfSeatsAndLooks) {
    Shop s(3);
    std::set<int> looks, seats;
    for (int i = 0; i < 3; ++i) {
        ASSERT_GT(s.nextArrival(), 0);
        looks.insert(s.m->arrayCust.back().rec->custNum);
        seats.insert(s.m->arrayCust.back().rec->seatNum);
    }
    EXPECT_EQ(looks, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(seats, (std::set<int>{1, 2, 3}));
    EXPECT_TRUE(s.m->seatArr.empty());
    // A freed seat goes to the end of the deck.
    s.m->seatArr = {2};
    s.m->backToSeats(1);
    EXPECT_EQ(s.m->seatArr, (std::vector<int>{2, 1}));
}

TEST(CustArrivals, TapOnASeatedCustomerQueuesItsServiceSpot) {
    Shop s(2);
    // With a single seat in the deck she must take seat 1, whose service spot is column 4, row 4.
    s.m->seatArr = {1};
    ASSERT_EQ(s.nextArrival(), 20);
    // The loop is bounded, so a customer who never sits down fails the assertion below instead of
    // hanging the test.
    for (int i = 0; i < 300 && s.m->arrayCust[0].rec->State != DressState::sitWait; ++i) s.m->custActions();
    ASSERT_EQ(s.m->arrayCust[0].rec->State, DressState::sitWait);
    s.tap(0);
    ASSERT_EQ(s.f.queue.size(), 1u);
    EXPECT_EQ(s.f.queue[0].column, 4);
    EXPECT_EQ(s.f.queue[0].row, 4);
    // The order refers to her record and not to her figure, which is why it survives the rebuild
    // below.
    EXPECT_EQ(s.f.queue[0].target.cust, s.m->arrayCust[0].rec);
    EXPECT_EQ(s.f.soundCount("BEEP1B"), 1);
    // A rebuilt figure is still the same customer for the queued order.
    s.m->changeCusts("custReadingBook1", 0);
    EXPECT_EQ(s.f.queue[0].target.cust, s.m->arrayCust[0].rec);
}

TEST(CustArrivals, PauseLooksOfALeavingCustomer) {
    struct Case {
        bool bagUpgrade;
        const char* paused;
        const char* resumed;
    };
    const Case cases[] = {{.bagUpgrade = true, .paused = "custWalkWithPack2", .resumed = "custWalkWithPackNew"},
                          {.bagUpgrade = false, .paused = "custWalkWithPack1", .resumed = "custWalkWithPack"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paused);
        Shop s(2);
        ASSERT_EQ(s.nextArrival(), 20);
        s.f.buyUpgrade(7, c.bagUpgrade);
        DressCust& r = *s.m->arrayCust[0].rec;
        // Leaving is written straight onto the record instead of playing the whole visit. State,
        // bag, walking and facing are all set before the pause, since the look is chosen during
        // that call.
        r.State = DressState::HappyGoing;
        r.packNum = 2;
        r.walk = true;
        r.facing = Facing::Up;
        s.m->pausegames();
        EXPECT_EQ(s.m->arrayCust[0].figure->look(), c.paused);
        s.m->unpausegames();
        EXPECT_EQ(s.m->arrayCust[0].figure->look(), c.resumed);
    }
}
