// Taps on the dress floor: the order each furniture tap queues, when taps are refused, the cash
// pile, the magazines and the sound switch.
#include <gtest/gtest.h>

#include "DressPlayKit.h"
#include "GameSceneProbe.h"
#include "Main.h"
#include "StateText.h"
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

// The defaults stand for an empty queue. Column 0 is a real target, used by the counter and the
// first bag type, so "no order" has to be -1.
struct Queued {
    int column = -1, row = -1;
    items* prop = nullptr;
};

// Reads the newest order from three parallel arrays, whose last entries belong together. Only
// arraySelect is tested for emptiness, so the three must grow and shrink in step. The prop is a
// plain pointer that the scene's objects own, good for comparing while the kit lives.
Queued lastOrder(DressPlayKit& k) {
    if (inside(k.scene).arraySelect().empty()) return {};
    return {inside(k.scene).arraySelect().back(), inside(k.scene).arrayDest().back(),
            inside(k.scene).arrayMovieName().back().prop.get()};
}

}  // namespace

TEST(DressTaps, FurnitureTapsQueueTheirTargets) {
    // Tapped and queued are separate because the two can differ: a tap on the free picture of room
    // 1, dressingRoom1, queues dressingRoom4, the occupied picture of that room, with column 24.
    struct Case {
        const char* what;
        int level;
        std::shared_ptr<items> (*tapped)(GameScene&);
        std::shared_ptr<items> (*queued)(GameScene&);  // nullptr: nothing is queued
        int column;
    };
    // Stand numbers count from 1 and the array from 0, so stand 6 is MainDressArr()[5]. Room 3
    // appears twice to pin the level limit from both sides: at level 5 its tap queues nothing, at
    // level 6 it queues column 26.
    const Case cases[] = {
        {"rack dress on stand 1", 5, [](GameScene& s) { return inside(s).MainDressArr()[0]; },
         [](GameScene& s) { return inside(s).MainDressArr()[0]; }, 10},
        {"rack dress on stand 6", 5, [](GameScene& s) { return inside(s).MainDressArr()[5]; },
         [](GameScene& s) { return inside(s).MainDressArr()[5]; }, 8},
        {"room 1, free picture", 5, [](GameScene& s) { return inside(s).dressingRoom1(); },
         [](GameScene& s) { return inside(s).dressingRoom4(); }, 24},
        {"room 2, free picture", 5, [](GameScene& s) { return inside(s).dressingRoom2(); },
         [](GameScene& s) { return inside(s).dressingRoom5(); }, 25},
        {"room 3 before level 6", 5, [](GameScene& s) { return inside(s).dressingRoom3(); }, nullptr, 0},
        {"room 3 from level 6", 6, [](GameScene& s) { return inside(s).dressingRoom3(); },
         [](GameScene& s) { return inside(s).dressingRoom6(); }, 26},
        {"counter", 5, [](GameScene& s) { return inside(s).counter(); },
         [](GameScene& s) { return inside(s).counter(); }, 0},
        {"bag type 1", 5, [](GameScene& s) { return inside(s).pack2(); },
         [](GameScene& s) { return inside(s).pack2(); }, 0},
        {"bag type 2, not on the counter", 5, [](GameScene& s) { return inside(s).pack3(); }, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new kit for each case starts with an empty queue, so a size of 1 below can only come
        // from this one tap.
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
        // Row and column carry the same number in all of these orders, so one expected value
        // serves both.
        EXPECT_EQ(q.row, c.column);
        EXPECT_EQ(q.prop, c.queued(*k.scene).get());
    }
}

TEST(DressTaps, RepeatedPausedAndOccupiedTaps) {
    DressPlayKit k(3);
    k.startPlay();
    // Repeated taps on the same dress are neither merged nor dropped.
    for (int i = 0; i < 3; ++i) k.tap(*inside(k.scene).MainDressArr()[1]);
    EXPECT_EQ(k.queueSize(), 3) << "three taps, three orders";
    // With the pause box open the furniture takes no tap.
    k.tap(*inside(k.scene).hud()->pause);
    ASSERT_TRUE(GameSceneProbe::paused());
    k.scene->tryExit();
    k.scene->pauseCheck();
    k.tap(*inside(k.scene).counter());
    EXPECT_EQ(k.queueSize(), 3);
    // Play has to be running again from here on: the counter tap above left the queue at 3, while
    // the room tap below must bring it to 4.
    k.scene->tryExit();
    // Room 1 while occupied: the occupied picture takes the tap and queues the same order.
    inside(k.scene).dressingRoom1()->setVisible(false);
    // The two pictures are swapped by hand, so no customer has to be walked into the room. The
    // expected column 24 and prop are those a tap on the free picture gives.
    inside(k.scene).dressingRoom4()->setVisible(true);
    k.tap(*inside(k.scene).dressingRoom4());
    ASSERT_EQ(k.queueSize(), 4);
    EXPECT_EQ(lastOrder(k).prop, inside(k.scene).dressingRoom4().get());
    EXPECT_EQ(lastOrder(k).column, 24);
}

TEST(DressTaps, CashPileIsCollectedWithoutCredit) {
    DressPlayKit k(2);
    k.startPlay();
    k.tap(*inside(k.scene).cash());
    EXPECT_FALSE(inside(k.scene).cash()->visible()) << "a hidden pile takes no tap";
    inside(k.scene).cash()->setVisible(true);
    // The full counter is also set by hand, and collecting the pile must clear both signs of it:
    // the picture and the fill flag.
    inside(k.scene).counter()->fill = true;
    // The two totals are non-zero and differ from each other, so a credit to either, or a reset,
    // would show in the checks below.
    GameVars::cash = 140;
    inside(k.scene).scored() = 90;
    k.tap(*inside(k.scene).cash());
    EXPECT_FALSE(inside(k.scene).cash()->visible());
    EXPECT_FALSE(inside(k.scene).counter()->fill);
    EXPECT_EQ(GameVars::cash, 140);
    EXPECT_EQ(inside(k.scene).scored(), 90);
}

TEST(DressTaps, SoundSwitchFlipsAndShowsTheOtherPictures) {
    // The switch is a static that outlives the scene. It is set before the kit is built so that
    // the picture saved below is the one for sound on.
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
    // The loop above ends at two customers or after 1800 frames. These extra 200 give arrivals
    // time to reach a seat, and the test goes on with one seated customer or more.
    for (int i = 0; i < 200; ++i) k.frame();
    // Returns slot numbers in array order, so the first one is the customer who should win the
    // magazine. Emptiness is tested before the record is read, since only a filled slot is sure to
    // have one.
    auto seatedSlots = [&] {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < inside(k.scene).customer()->arrayCust.size(); ++i) {
            const CustSlot<DressCust>& s = inside(k.scene).customer()->arrayCust[i];
            if (!s.empty() && s.rec->State == "sitWait") out.push_back(i);
        }
        return out;
    };
    const auto seated = seatedSlots();
    ASSERT_GE(seated.size(), 1u);
    // A reference to the slot rather than a copy, so the later checks see the figure and record
    // the slot holds at that moment.
    const CustSlot<DressCust>& first = inside(k.scene).customer()->arrayCust[seated[0]];
    const plat::Rect to = first.figure->bounds(nullptr);
    const plat::Rect from = inside(k.scene).book1()->bounds(nullptr);
    // The touch begins 2 units inside the magazine's corner and then jumps to the middle of the
    // customer. The move only starts the drag; the hand-over happens in the next frame.
    k.h.touch(0, plat::TouchPhase::Began, from.x + 2, from.y + 2);
    k.h.touch(0, plat::TouchPhase::Moved, to.x + to.width / 2, to.y + to.height / 2);
    EXPECT_TRUE(inside(k.scene).moveBook1());
    k.frame();  // the drag step: the customer takes it
    EXPECT_EQ(first.rec->readingState, 1) << "she reads magazine 1";
    EXPECT_FALSE(inside(k.scene).book1()->visible());
    EXPECT_FALSE(inside(k.scene).moveBook1());
    // The finger lifts only after the magazine was taken, so the end of the touch must not put it
    // back on its stand.
    k.h.touch(0, plat::TouchPhase::Ended, to.x + to.width / 2, to.y + to.height / 2);
    EXPECT_FALSE(inside(k.scene).book1()->visible()) << "taken, it stays hidden on its stand";
    // Reading freezes the seated patience; 350 frames from the take the magazine comes back.
    EXPECT_EQ(first.rec->readingTime, 1);
    // The take already counted as frame 1, so 348 more make 349, the last frame of reading. The
    // patience count must not have moved until then.
    const int times = first.rec->times;
    k.frames(348);
    EXPECT_EQ(first.rec->times, times);
    EXPECT_EQ(inside(k.scene).customer()->arrayCust[seated[0]].figure->look(), "custReadingBook1");
    // Frame 350 ends the reading: the magazine returns to its stand and the seated look comes
    // back.
    k.frame();
    EXPECT_EQ(first.rec->readingState, 0) << "she reads no magazine";
    EXPECT_TRUE(inside(k.scene).book1()->visible());
    EXPECT_EQ(inside(k.scene).customer()->arrayCust[seated[0]].figure->look(), "custSitHappy");
}
