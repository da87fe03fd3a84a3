// The assistant: the order queue served in tap order, hand-overs, arrivals, figures and location codes.
#include <gtest/gtest.h>

#include <functional>

#include "AssetsManager.h"
#include "DressPlayKit.h"
#include "FloorTestKit.h"
#include "GameSceneProbe.h"
#include "objects/CustMain.h"
#include "objects/CustSlot.h"
#include "objects/hero.h"
#include "objects/heroAdd.h"
#include "objects/tilenodes.h"
#include "platform/display/MovieClip.h"
#include "scenes/GameScene.h"
#include "utils/GameVars.h"

namespace {

// A dress floor with the assistant and a hand-made customer list, stepped one assistant step a frame.
struct Shop {
    // GameVars::level is global, so each Shop writes it again, and does so before the scene is
    // made and the floor built. The level-one test depends on this: it passes 1 and expects a room
    // that does not take taps yet.
    explicit Shop(ScreenClass screen = kDesignClass, int level = 2) : kit(screen) {
        GameVars::level = level;
        scene = std::make_shared<GameScene>(false);
        kit.harness().stage().addChild(scene);
        scene->buildFloor();
        // The tests push customers into slots after this call and still expect the assistant to
        // find them, so the scene has to work on this very vector and not on a snapshot of it.
        inside(scene).serveSlots(slots);
        inside(scene).setPaused(false);
    }

    hero& assistant() { return *inside(scene).herose(); }
    // Looked up on each call because changeheros puts a new heroAdd into heros: a reference taken
    // here goes stale at the next rebuild. The record outlives the figures, so a reference from
    // record() stays good across rebuilds.
    heroAdd& figure() { return *inside(scene).herose()->heros; }
    HeroRecord& record() { return *inside(scene).herose()->rec; }

    // Builds a customer without any of the arrival logic: the caller picks the location code,
    // state and seat directly. The returned pointer and the slot share one record, so a test can
    // read state changes through either. Slot order is call order, which matters when two
    // customers qualify for the same hand-over.
    std::shared_ptr<DressCust> addCustomer(int positionNum, DressState state, int seat = 1) {
        auto c = std::make_shared<DressCust>();
        auto fig = std::make_shared<custAdding>("custSitHappy", 1, 0, c);
        c->nums = 4;
        c->positionNum = positionNum;
        c->State = state;
        c->seatNum = seat;
        inside(scene).Bg1()->addChild(fig);
        slots.push_back({c, fig});
        return c;
    }
    // The order carries the prop's own two node numbers, so the destination comes from the prop,
    // while tapCustomer has to be told its column.
    void tapProp(const std::shared_ptr<items>& p) { scene->pushOrder({*p->node(0), *p->node(1), p}); }
    // The column is the zero-based node index and serves as both numbers of the order: column 4
    // ends at row 4, which is node T5.
    void tapCustomer(int column, const std::shared_ptr<DressCust>& c) { scene->pushOrder({column, column, c}); }
    // Moves the picture, the node index and the location code together. Routes start from the
    // node, while hand-overs also look at the code, so setting just one would leave the assistant
    // in two places at once. The name has to exist on the floor, since the lookup result is used
    // without a null check.
    void placeAssistantAt(const char* node, int positionNum) {
        const FloorNode* n = findNode(inside(scene).tileSprite(), node);
        figure().setPosition(n->x, n->y);
        // Node names count from 1 and indexes from 0: "T18" loses its letter, gives 18 and becomes
        // index 17.
        inside(scene).setAssistantNode(std::stoi(std::string(node).substr(1)) - 1);
        record().positionNum = positionNum;
    }

    // One played frame of the assistant; true when it arrived at its target in this frame.
    bool step() {
        // Both values must be read before heroActions, which can start an order, move and arrive
        // in a single call. An order that has not started counts as walking too, so one whose
        // target is the assistant's own place is still seen as an arrival.
        const bool walking = assistant().walk || !assistant().startActions;
        const int code = record().positionNum;
        assistant().heroActions();
        ++frame;
        // The wait counter must be exactly 1, which holds in the first frame at the target. Later
        // frames of the wait have higher counts and are not reported as arrivals again.
        const bool arrived = walking && assistant().startActions && !assistant().walk && figure().times == 1;
        // Adds 1 when the code changed in a frame without an arrival, otherwise 0. The sum stays 0
        // as long as the code is switched on arrival alone.
        codeChangesAway += !arrived && record().positionNum != code;
        return arrived;
    }
    // Steps until the head order is served (at most `limit` frames); the arrival frame, or 0. An
    // escorted customer reports its arrival as soon as the assistant has arrived.
    int serveHead(int limit = 600) {
        // Served means that the queue length changed, so the queue must not be empty at the call
        // and nothing may be pushed meanwhile. With an empty queue the loop would simply run to
        // the limit.
        const size_t before = inside(scene).orders().size();
        int arrival = 0;
        for (int i = 0; i < limit && inside(scene).orders().size() == before; ++i) {
            if (step()) arrival = frame;
            // Stands in for the customers' own step, which does not run here. Without the report
            // an escort would wait until the limit. The flag is set after the assistant's step, so
            // it is first noticed in the following frame.
            if (arrival && record().custAds) record().customerReached = true;
        }
        // A result of 0 does not prove that the order failed: it also comes back when the arrival
        // happened in a step() made before this call. An arrival seen here is at least 1, because
        // frame is raised before step() returns.
        return arrival;
    }

    FloorTestKit kit;
    std::shared_ptr<GameScene> scene;
    std::vector<CustSlot<DressCust>> slots;
    int frame = 0;
    int codeChangesAway = 0;  // location code changes outside arrival frames
};

}  // namespace

// Seven orders are queued before the first step, so nothing but their order in the queue decides
// the sequence. Seat 3 is tapped before seat 1 to show that neither slot nor seat number reorders
// them.
TEST(Assistant, ServesTheQueueStrictlyInTapOrderWithLooksAndCodes) {
    Shop shop;
    auto seat3 = shop.addCustomer(10, DressState::sitWait, 3);
    auto seat1 = shop.addCustomer(8, DressState::sitWait, 1);
    auto payer = shop.addCustomer(1, DressState::AskingPack);
    auto& s = *shop.scene;
    shop.tapProp(inside(s).counter());
    shop.tapProp(inside(s).MainDressArr()[1]);
    shop.tapProp(inside(s).dressingRoom5());
    shop.tapCustomer(3, seat3);
    shop.tapCustomer(4, seat1);
    shop.tapProp(inside(s).pack1());
    shop.tapProp(inside(s).MainDressArr()[5]);
    // One row per order: the node index reached, the location code, the standing figure and the
    // dress in hand afterwards. The codes follow a pattern: counter 1, stands from 2 up in array
    // order (dress 1 gives 3, dress 5 gives 7), seats 7 plus the seat number (seat 3 gives 10).
    // Visiting the room empties the hand again, hence 0 after the third order.
    struct Expect {
        int row;
        int code;
        const char* figure;
        int dressInHand;
    } expected[] = {
        {0, 1, "HeroFrontIdle", 0},
        {1, 3, "HeroFrontIdle", inside(s).dressArr()[1]},
        {25, 12, "HeroFrontIdle", 0},
        {3, 10, "HeroRightIdle", 0},
        {4, 8, "HeroLeftIdle", 0},
        {0, 1, "HeroFrontIdle", 0},
        {8, 7, "HeroFrontIdle", inside(s).dressArr()[5]},
    };
    int previousEnd = 0;
    for (const Expect& e : expected) {
        const size_t queued = inside(s).orders().size();
        const int arrival = shop.serveHead();
        ASSERT_GT(arrival, 0) << "order for row " << e.row;
        // The arrival frame is itself the first of the ten. The counter order arrives in frame 1
        // and ends in frame 10, so the next one can start in frame 11 at the earliest.
        EXPECT_EQ(shop.frame, arrival + 9) << "an order ends on the tenth frame from its arrival";
        EXPECT_GT(arrival, previousEnd) << "the next order starts only after the last one ended";
        previousEnd = shop.frame;
        EXPECT_EQ(inside(s).orders().size(), queued - 1);
        EXPECT_EQ(inside(s).currentNode(), e.row);
        EXPECT_EQ(shop.record().positionNum, e.code);
        EXPECT_EQ(shop.figure().figureName(), e.figure);
        EXPECT_EQ(shop.record().dressNum, e.dressInHand);
        const FloorNode& at = inside(s).tileSprite()[e.row];
        // Exact equality is meant: the walk has to finish on the node itself, not merely within
        // one step of it.
        EXPECT_EQ(shop.figure().x(), at.x);
        EXPECT_EQ(shop.figure().y(), at.y);
    }
    EXPECT_TRUE(inside(s).orders().empty());
    EXPECT_EQ(shop.codeChangesAway, 0) << "while walking away the assistant keeps the code of the place it left";
    EXPECT_EQ(seat3->State, DressState::GoingToOrder);
    EXPECT_EQ(seat1->State, DressState::GoingToOrder);
    EXPECT_EQ(payer->State, DressState::GoingWithPacket);
    EXPECT_EQ(payer->packNum, 3);  // bag stock of kind 8 hands over bag type 3
}

// The assistant begins at the counter, so there is no walk to hide the timing. Frame 1 is the
// arrival, frame 10 removes the first order, frame 11 starts the second. Equal taps are not
// merged.
TEST(Assistant, AnOrderAtItsOwnPlaceArrivesAtOnceAndTwoTapsAreTwoOrders) {
    Shop shop;
    shop.tapProp(inside(shop.scene).counter());
    shop.tapProp(inside(shop.scene).counter());
    EXPECT_TRUE(shop.step()) << "arrives in the frame the order starts";
    // The arrival was already consumed by the step above, so serveHead reports 0 although it does
    // finish the order.
    EXPECT_EQ(shop.serveHead(), 0);
    EXPECT_EQ(shop.frame, 10);
    EXPECT_EQ(inside(shop.scene).orders().size(), 1u);
    EXPECT_TRUE(shop.step()) << "the second order starts and arrives in the next frame";
    EXPECT_EQ(shop.frame, 11);
}

// An escort ends when two conditions are met: the ten frames at the target are over and the
// customer has reported. The two delays put the report on either side of the ten-frame wait.
TEST(Assistant, AnEscortEndsOnlyWhenItsCustomerHasArrived) {
    for (int reachedAfter : {3, 40}) {  // frames after the assistant's arrival
        Shop shop;
        auto c = shop.addCustomer(8, DressState::Ordered);
        // The assistant stands beside the customer, with the same code 8, when the dress is
        // tapped. The first step then starts the escort: the customer sets off, the dress is
        // reserved through fill, and custAds remembers who is being led.
        shop.placeAssistantAt("T5", 8);
        auto dress = inside(shop.scene).MainDressArr()[0];
        shop.tapProp(dress);
        shop.step();
        EXPECT_EQ(c->State, DressState::GoingtoWalk);
        EXPECT_TRUE(c->checking);
        EXPECT_TRUE(dress->fill);
        EXPECT_EQ(shop.record().custAds, c);
        int arrival = 0;
        while (!arrival && shop.frame < 500)
            if (shop.step()) arrival = shop.frame;
        ASSERT_GT(arrival, 0);
        while (shop.frame < arrival + reachedAfter) shop.step();
        EXPECT_EQ(inside(shop.scene).orders().size(), 1u) << "still waiting for the customer";
        shop.record().customerReached = true;  // the customers' step runs after the assistant's
        const int reportedAt = shop.frame;
        shop.serveHead();
        // With a report 3 frames after arrival the wait decides, and the order ends at arrival +
        // 9. With 40 the report decides, and the order ends one frame after it, at arrival + 41.
        EXPECT_EQ(shop.frame, std::max(reportedAt + 1, arrival + 9)) << reachedAfter;
        // Both escort fields must be cleared with the order. A leftover report would let the next
        // escort end without waiting for its customer.
        EXPECT_FALSE(shop.record().customerReached);
        EXPECT_EQ(shop.record().custAds, nullptr);
        EXPECT_EQ(shop.record().positionNum, 2);  // stand 1
    }
}

TEST(Assistant, HandOversAtTheStartAndOnArrival) {
    // Arrange and check are separate functions that share nothing but the Shop, so the checks
    // reach the customers through slots in the order they were added. Each case runs on a fresh
    // Shop, and arrange must leave exactly one order queued.
    struct Case {
        const char* what;
        std::function<void(Shop&)> arrange;  // customers, the assistant's place and the tap
        std::function<void(Shop&)> check;    // after the order was served
    };
    const Case cases[] = {
        {.what = "a reserved rack dress is a plain walk, the dress is still picked up",
         .arrange =
             [](Shop& s) {
                 s.addCustomer(8, DressState::Ordered);
                 s.placeAssistantAt("T5", 8);
                 inside(s.scene).MainDressArr()[2]->fill = true;
                 s.tapProp(inside(s.scene).MainDressArr()[2]);
             },
         .check =
             [](Shop& s) {
                 EXPECT_EQ(s.slots[0].rec->State, DressState::Ordered);
                 EXPECT_EQ(s.record().dressNum, inside(s.scene).dressArr()[2]);
                 EXPECT_EQ(s.record().positionNum, 4);
             }},
        {.what = "a free room escorts the customer asking for one and takes both pictures",
         .arrange =
             [](Shop& s) {
                 s.addCustomer(3, DressState::AskDressingRoom);
                 s.placeAssistantAt("T2", 3);
                 // A room has two pictures, numbered three apart: 3 and 6 here, 2 and 5 in the
                 // cases below. Tapping either one stands for the room, and taking it has to mark
                 // both as filled.
                 s.tapProp(inside(s.scene).dressingRoom6());
             },
         .check =
             [](Shop& s) {
                 EXPECT_EQ(s.slots[0].rec->State, DressState::GoingtoDressCounter);
                 EXPECT_TRUE(s.slots[0].rec->checking);
                 EXPECT_TRUE(inside(s.scene).dressingRoom3()->fill);
                 EXPECT_TRUE(inside(s.scene).dressingRoom6()->fill);
                 EXPECT_FALSE(inside(s.scene).dressingRoom1()->fill);
                 EXPECT_FALSE(s.record().tookDress) << "cleared on arrival at the room";
                 EXPECT_EQ(s.record().positionNum, 13);
             }},
        {.what = "a taken room with the assistant at the counter delivers nothing",
         .arrange =
             [](Shop& s) {
                 auto c = s.addCustomer(12, DressState::AskingNextDress);
                 c->dressRoomNum = 6;
                 // The same customer, room and dress as in the next case. What differs is where
                 // the assistant starts, here still at the counter, and that is enough to keep the
                 // dress from being delivered.
                 inside(s.scene).dressingRoom2()->fill = inside(s.scene).dressingRoom5()->fill = true;
                 s.record().dressNum = 4;
                 s.tapProp(inside(s.scene).dressingRoom5());
             },
         .check =
             [](Shop& s) {
                 EXPECT_EQ(s.slots[0].rec->State, DressState::AskingNextDress);
                 EXPECT_EQ(s.record().positionNum, 12);
             }},
        {.what = "a taken room with the assistant at a stand carries the dress there",
         .arrange =
             [](Shop& s) {
                 s.slots.push_back({});  // an empty slot is skipped
                 auto c = s.addCustomer(12, DressState::AskingNextDress);
                 c->dressRoomNum = 6;
                 inside(s.scene).dressingRoom2()->fill = inside(s.scene).dressingRoom5()->fill = true;
                 s.placeAssistantAt("T2", 3);
                 s.record().dressNum = 4;
                 s.tapProp(inside(s.scene).dressingRoom2());
                 // One step is run here because tookDress is short-lived: it is raised when the
                 // order starts and dropped again on arrival, so the final check could not see it.
                 // serveHead then carries on with the same order.
                 s.step();
                 EXPECT_TRUE(s.record().tookDress);
             },
         .check =
             [](Shop& s) {
                 const auto& c = s.slots[1].rec;
                 EXPECT_EQ(c->State, DressState::gotDress);
                 // The dress changes hands: number 4 moves from the assistant's dressNum to the
                 // customer's dressTook, and the hand goes back to 0.
                 EXPECT_EQ(c->dressTook, 4);
                 EXPECT_EQ(c->walktimes, 0);
                 EXPECT_EQ(s.record().dressNum, 0);
                 EXPECT_FALSE(s.record().tookDress);
             }},
        {.what = "the counter escorts a customer asking for it and is taken",
         .arrange =
             [](Shop& s) {
                 s.addCustomer(3, DressState::AskCashCounter);
                 s.placeAssistantAt("T2", 3);
                 s.tapProp(inside(s.scene).counter());
             },
         .check =
             [](Shop& s) {
                 EXPECT_EQ(s.slots[0].rec->State, DressState::GoingtoCashCounter);
                 EXPECT_TRUE(inside(s.scene).counter()->fill);
                 EXPECT_EQ(s.record().positionNum, 1);
             }},
        {.what = "a bag tap escorts too, but leaves the counter free",
         .arrange =
             [](Shop& s) {
                 s.addCustomer(3, DressState::AskCashCounter);
                 s.placeAssistantAt("T2", 3);
                 s.tapProp(inside(s.scene).pack2());
             },
         .check =
             [](Shop& s) {
                 EXPECT_EQ(s.slots[0].rec->State, DressState::GoingtoCashCounter);
                 EXPECT_FALSE(inside(s.scene).counter()->fill);
             }},
        {.what = "no escort to the counter while it is taken",
         .arrange =
             [](Shop& s) {
                 s.addCustomer(3, DressState::AskCashCounter);
                 s.placeAssistantAt("T2", 3);
                 inside(s.scene).counter()->fill = true;
                 s.tapProp(inside(s.scene).pack2());
             },
         .check = [](Shop& s) { EXPECT_EQ(s.slots[0].rec->State, DressState::AskCashCounter); }},
        {.what = "a bag tap before the paying customer reached the counter hands nothing over",
         .arrange =
             [](Shop& s) {
                 s.addCustomer(3, DressState::AskingPack);
                 // The customer asks for a bag but has code 3, not the counter's 1. The state
                 // alone is therefore not enough for a hand-over.
                 s.tapProp(inside(s.scene).pack3());
             },
         .check =
             [](Shop& s) {
                 EXPECT_EQ(s.slots[0].rec->State, DressState::AskingPack);
                 EXPECT_EQ(s.slots[0].rec->packNum, 0);
             }},
        {.what = "a bag of kind 7 hands over bag type 2 to the first paying customer",
         .arrange =
             [](Shop& s) {
                 s.addCustomer(1, DressState::AskingPack);
                 // Both customers qualify, so slot order decides: one tap serves slot 0 and leaves
                 // slot 1 asking.
                 s.addCustomer(1, DressState::AskingPack);
                 s.tapProp(inside(s.scene).pack3());
             },
         .check =
             [](Shop& s) {
                 EXPECT_EQ(s.slots[0].rec->packNum, 2);
                 EXPECT_EQ(s.slots[0].rec->State, DressState::GoingWithPacket);
                 EXPECT_EQ(s.slots[1].rec->State, DressState::AskingPack);
             }},
        {.what = "a customer who is not waiting only gets the assistant's company",
         .arrange =
             [](Shop& s) {
                 auto c = s.addCustomer(9, DressState::Ordered, 2);
                 // Seat 2 is reached at column 3, the same node the queue test uses for seat 3.
                 // There the result was code 10 and HeroRightIdle, here it is 9 and HeroFrontIdle,
                 // so the node alone does not determine the pose or the code.
                 s.tapCustomer(3, c);
             },
         .check =
             [](Shop& s) {
                 EXPECT_EQ(s.slots[0].rec->State, DressState::Ordered);
                 EXPECT_EQ(s.figure().figureName(), "HeroFrontIdle");
                 EXPECT_EQ(s.record().positionNum, 9);
             }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shop shop;
        c.arrange(shop);
        shop.serveHead();
        EXPECT_TRUE(inside(shop.scene).orders().empty());
        c.check(shop);
    }
}

TEST(Assistant, AWaitingCustomerGetsItsMagazineBackAndLosesItsPatienceIcon) {
    Shop shop;
    auto c = shop.addCustomer(8, DressState::sitWait);
    // Sets up a magazine that is out: the one on the floor is hidden, a picked copy is registered,
    // and readingState ties it to the customer. Serving the customer has to make the floor
    // magazine visible again.
    inside(shop.scene).setPickedMagazine1(std::make_shared<items>("books1"));
    inside(shop.scene).books1()->setVisible(false);
    c->readingState = 1;  // magazine 1
    c->custTime = shop.slots[0].figure->addChild(std::make_shared<items>("time_0002"));
    shop.tapCustomer(4, c);
    // The customer's figure is rebuilt before the assistant gets there: the order names the customer.
    auto rebuilt = std::make_shared<custAdding>("custReadingBook1", 1, 0, c);
    inside(shop.scene).Bg1()->addChild(rebuilt);
    // The icon moves to the new figure before the old one is removed, so it stays on display.
    // custTime keeps pointing at the same object, which is how the assistant can still take it
    // away.
    rebuilt->addChild(c->custTime);
    shop.slots[0].figure->removeFromParent(true);
    shop.slots[0].figure = rebuilt;
    shop.serveHead();
    EXPECT_EQ(c->State, DressState::GoingToOrder);
    EXPECT_TRUE(inside(shop.scene).books1()->visible());
    EXPECT_EQ(c->custTime->parent(), nullptr);
    EXPECT_EQ(shop.figure().figureName(), "HeroLeftIdle");
}

TEST(Assistant, WalkingFiguresFollowTheStepsXBeforeY) {
    Shop shop;
    auto& a = shop.assistant();
    // T18 to T4 starts with a leg up and slightly left: both axes step, the vertical walk shows.
    shop.placeAssistantAt("T18", 6);
    shop.tapProp(inside(shop.scene).dressingRoom1());  // any target; only the walk matters here
    // Redirects the queued order to index 3, which is T4, before the first step. A later change
    // would come after the route had been chosen.
    inside(shop.scene).sendFirstOrderTo(3, 3);
    shop.step();
    EXPECT_EQ(shop.figure().figureName(), "HeroBackWalk");
    EXPECT_EQ(a.facing, Facing::Up);
    ASSERT_TRUE(shop.figure().clip());
    // The clip has just been created by this step, so it must still show its first frame.
    EXPECT_EQ(shop.figure().clip()->currentFrame(), 0);
}

TEST(Assistant, CarryingADressDownShowsTheFrontWalkAndPauseShowsTheStill) {
    Shop shop;
    auto& a = shop.assistant();
    // Set by hand instead of through a delivery, because only the choice of figure is tested.
    // Walking down still shows the plain HeroFrontWalk, while walking left has a variant with the
    // dress.
    shop.record().tookDress = true;
    shop.tapProp(inside(shop.scene).MainDressArr()[2]);  // T1 to T13: "D6:T13", down then left
    shop.step();
    EXPECT_EQ(shop.figure().figureName(), "HeroFrontWalk");
    while (a.facing != Facing::Left && shop.frame < 100) shop.step();
    EXPECT_EQ(shop.figure().figureName(), "HeroLeftWalkWithBagDress");
    const float x = shop.figure().x();
    // The scene's flag is switched before the assistant is told, both here and on resuming. A
    // walking figure built while the flag is set stands still, so calling unpausegames first would
    // leave the clip stopped.
    inside(shop.scene).setPaused(true);
    a.pausegames();
    EXPECT_EQ(shop.figure().figureName(), "HeroLeftIdleWithBagDress");
    EXPECT_EQ(shop.figure().x(), x);
    EXPECT_TRUE(shop.record().tookDress);
    inside(shop.scene).setPaused(false);
    a.unpausegames();
    EXPECT_EQ(shop.figure().figureName(), "HeroLeftWalkWithBagDress");
    ASSERT_TRUE(shop.figure().clip());
    EXPECT_TRUE(shop.figure().clip()->isPlaying());
    shop.serveHead();
    inside(shop.scene).setPaused(true);
    // Keeps the pointer rather than the name: an equal pointer afterwards proves that the figure
    // was not even rebuilt with the same look.
    const auto before = inside(shop.scene).herose()->heros;
    a.pausegames();  // waiting at the target: nothing changes
    EXPECT_EQ(inside(shop.scene).herose()->heros, before);
}

TEST(Assistant, RebuildingShowsTheSameRecordButNotTheWait) {
    Shop shop;
    auto c = shop.addCustomer(8, DressState::Ordered);
    HeroRecord& r = shop.record();
    r.custAds = c;
    r.positionNum = 5;
    r.tookDress = true;
    r.dressNum = 3;
    r.customerReached = true;
    // Holding a shared pointer keeps the replaced figure alive, so the address comparison and the
    // checks on its parent and record below stay valid.
    const std::shared_ptr<heroAdd> old = inside(shop.scene).herose()->heros;
    // The wait counter belongs to the figure and not to the record: 7 here must become 0 on the
    // new figure, while the position and all record fields carry over.
    old->times = 7;
    old->setPosition(100, 50);
    inside(shop.scene).setPaused(true);  // a walking figure built while paused stands still
    shop.assistant().changeheros("HeroRightWalk");
    const heroAdd& n = shop.figure();
    EXPECT_NE(&n, old.get());
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(n.rec.get(), &r) << "the new figure shows the same record";
    EXPECT_EQ(old->rec.get(), &r);
    EXPECT_EQ(r.custAds, c);
    EXPECT_EQ(r.positionNum, 5);
    EXPECT_TRUE(r.tookDress);
    EXPECT_EQ(r.dressNum, 3);
    EXPECT_TRUE(r.customerReached);
    EXPECT_EQ(n.times, 0);
    EXPECT_EQ(n.x(), 100);
    EXPECT_EQ(n.y(), 50);
    EXPECT_FALSE(n.touchable());
    EXPECT_EQ(inside(shop.scene).Bg1()->childIndex(&n) >= 0, true);
    ASSERT_TRUE(n.clip());
    EXPECT_FALSE(n.clip()->isPlaying());
    // Runs the stage for ten frames, because a clip that only claimed to be stopped would have
    // moved on from frame 0 by then.
    shop.kit.harness().stepFrames(10);
    EXPECT_EQ(n.clip()->currentFrame(), 0);
}

// On level 1 the room does not accept taps at first. Fetching the dress is what adds the tap and
// shows the arrow, so both are checked before or after that one order.
TEST(Assistant, OnLevelOneTheFetchedDressPointsTheArrowAtRoomOne) {
    Shop shop(kDesignClass, 1);
    inside(shop.scene).setArrow(inside(shop.scene).Bg3()->addChild(std::make_shared<items>("arrows")));
    inside(shop.scene).arrow()->setVisible(false);
    EXPECT_FALSE(shop.scene->hasTap(inside(shop.scene).dressingRoom4(), GameScene::Tap::Rooms));
    shop.tapProp(inside(shop.scene).MainDressArr()[0]);
    shop.serveHead();
    EXPECT_TRUE(inside(shop.scene).arrow()->visible());
    EXPECT_EQ(inside(shop.scene).arrow()->x(), inside(shop.scene).dressingRoom4()->x() + 15);
    EXPECT_TRUE(shop.scene->hasTap(inside(shop.scene).dressingRoom4(), GameScene::Tap::Rooms));
}

class AssistantRoutes : public ::testing::TestWithParam<ScreenClass> {};

TEST_P(AssistantRoutes, WalksEveryOneOfItsEntriesToItsDestination) {
    Shop shop(GetParam());
    // Each stop is paired with each stop, itself included: 12 by 12 gives 144 walks per screen
    // class. A pair such as T4 to T4 covers arrival without a route.
    const char* stops[] = {"T1", "T2", "T4", "T5", "T9", "T11", "T13", "T15", "T18", "T25", "T26", "T27"};
    auto plain = std::make_shared<items>("table");  // a target with no hand-over
    for (const char* from : stops)
        for (const char* to : stops) {
            shop.placeAssistantAt(from, 1);
            const int column = std::stoi(std::string(to).substr(1)) - 1;
            // The plain target keeps hand-overs and escorts out of the way, so a failure here
            // points at the route. One Shop serves all pairs, which works because each order is
            // finished before the assistant is placed again.
            shop.scene->pushOrder({column, column, plain});
            ASSERT_GT(shop.serveHead(), 0) << from << "->" << to;
            const FloorNode* n = findNode(inside(shop.scene).tileSprite(), to);
            EXPECT_EQ(shop.figure().x(), n->x) << from << "->" << to;
            EXPECT_EQ(shop.figure().y(), n->y) << from << "->" << to;
            EXPECT_EQ(inside(shop.scene).currentNode(), column);
        }
}

INSTANTIATE_TEST_SUITE_P(Classes, AssistantRoutes, ::testing::Values(kDesignClass, kSmallClass),
                         [](const auto& info) { return std::string(info.param.width == 480 ? "Design" : "Small"); });

// With the real customers: the escorted customer reports its arrival, and only then the order ends.
TEST(Assistant, TheEscortedCustomerReportsItsArrivalAtTheStand) {
    DressPlayKit kit(2);
    ASSERT_TRUE(kit.art);
    kit.startPlay();
    // Returns the customer in the first occupied slot, or null while the shop is empty. Callers
    // test for null before reading the state.
    auto customer = [&]() -> std::shared_ptr<DressCust> {
        for (const CustSlot<DressCust>& s : inside(kit.scene).customer()->arrayCust)
            if (!s.empty()) return s.rec;
        return nullptr;
    };
    // Searches again for each tap, since a customer's figure can be replaced while its record
    // stays the same. The raw pointer is meant for immediate use only.
    auto figureOf = [&](const std::shared_ptr<DressCust>& c) -> custAdding* {
        for (const CustSlot<DressCust>& s : inside(kit.scene).customer()->arrayCust)
            if (s.rec == c) return s.figure.get();
        return nullptr;
    };
    // The condition is tested before each frame, so no frame is played if it already holds, and
    // once more after the last one, so success in the final frame counts.
    auto runUntil = [&](const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) kit.frame();
        return done();
    };
    ASSERT_TRUE(runUntil([&] { return customer() && customer()->State == DressState::sitWait; }, 200));
    auto c = customer();
    kit.tap(*figureOf(c));
    ASSERT_TRUE(runUntil([&] { return c->State == DressState::Ordered && inside(kit.scene).orders().empty(); }, 400));
    std::shared_ptr<items> wished;
    // Picks the first dress whose number matches the customer's wish. The tap has to hit a
    // matching dress for the escort to be expected.
    for (const auto& d : inside(kit.scene).MainDressArr())
        if (d->dressNum == c->dressNum && !wished) wished = d;
    ASSERT_TRUE(wished);
    kit.tap(*wished);
    ASSERT_TRUE(runUntil([&] { return inside(kit.scene).herose()->rec->custAds == c; }, 5));
    // -1 means not seen yet, so frame 0 remains a valid result. If the escort never ends, endedAt
    // stays -1 and the comparison below fails instead of the loop running on.
    int reportedAt = -1, endedAt = -1;
    for (int f = 0; f < 600 && endedAt < 0; ++f) {
        kit.frame();
        if (reportedAt < 0 && inside(kit.scene).herose()->rec->customerReached) {
            reportedAt = f;
            EXPECT_EQ(c->State, DressState::SelectingDress) << "reported in the frame the customer reached its spot";
            EXPECT_EQ(inside(kit.scene).orders().size(), 1u);
        }
        if (inside(kit.scene).orders().empty()) endedAt = f;
    }
    ASSERT_GE(reportedAt, 0);
    // The assistant steps before the customers, so a report made in frame f is first read in frame
    // f + 1. Ending in the same frame would mean that the order had not waited for it.
    EXPECT_GT(endedAt, reportedAt) << "the escort ends after the report, never before";
    EXPECT_TRUE(wished->fill);
    // A stand's location code is one above its posNum, and after the escort the assistant and the
    // customer must both carry it.
    EXPECT_EQ(inside(kit.scene).herose()->rec->positionNum, wished->posNum + 1);
    EXPECT_EQ(c->positionNum, wished->posNum + 1);
}
