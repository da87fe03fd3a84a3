// The dress customer state machine on a small floor: transitions, their frame counts and patience.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "FakeCustFloor.h"
#include "FloorTestKit.h"
#include "objects/CustMain.h"
#include "objects/CustSteps.h"
#include "objects/custAdding.h"
#include "platform/app/Harness.h"
#include "platform/display/Bitmap.h"
#include "platform/display/EventType.h"
#include "platform/display/Stage.h"
#include "utils/GameVars.h"

namespace {

// The app a road's floor lives in: a bare one, or one with the real atlas for tests that look.
struct RoadApp {
    // Exactly one of the two pointers is filled, and harness() relies on that when it falls back
    // to the bare one.
    explicit RoadApp(bool realArt) {
        if (realArt)
            kit = std::make_unique<FloorTestKit>();
        else
            bare = std::make_unique<plat::Harness>();
    }
    plat::Harness& harness() { return kit ? kit->harness() : *bare; }
    std::unique_ptr<FloorTestKit> kit;
    std::unique_ptr<plat::Harness> bare;
};

// What the road shows of its customer: her state (None before she comes), or nullopt once gone.
using Seen = std::optional<DressState>;
const Seen kGone = std::nullopt;

// One customer on the fake floor; the test plays the assistant's hand-overs.
struct Road {
    // One seat and one entry in dressChoice leave neither to chance. With tries at 0 the customer
    // goes from the stand to ask for the counter, with 1 she asks for a room first, and with 2 she
    // also asks for a second dress in the room. The default rack holds types 1 to 3 twice, so a
    // right and a wrong dress can both be found.
    explicit Road(int level = 2, int seat = 2, int tries = 0, std::vector<int> rack = {1, 2, 3, 1, 2, 3},
                  bool realArt = false)
        : app(realArt), f(std::move(rack)) {
        f.levelInPlay = level;
        m = std::make_shared<CustMain>(f);
        m->seatArr = {seat};
        m->dressChoice = {tries};
    }

    // Usable from her arrival until she is gone: at() throws before the first slot exists, and an
    // emptied slot has no record to refer to.
    DressCust& c() { return *m->arrayCust.at(0).rec; }
    // Fetch the figure again after running frames rather than keeping the reference, since changes
    // of look can rebuild it.
    custAdding& fig() { return *m->arrayCust.at(0).figure; }
    // A slot must exist and be empty. Before the first arrival the array itself is empty, which
    // counts as not yet come.
    bool gone() { return !m->arrayCust.empty() && m->arrayCust[0].empty(); }
    Seen state() { return m->arrayCust.empty() ? DressState::None : gone() ? kGone : Seen(c().State); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) m->custActions();
    }
    // Frames until the state differs from `from` (at most `limit`); -1 when it never changed.
    int until(Seen from, int limit = 3000) {
        for (int i = 1; i <= limit; ++i) {
            m->custActions();
            if (state() != from) return i;
        }
        return -1;
    }
    // Returns without running a frame when she is already in the state. A failed ASSERT_EQ ends
    // this function alone and the caller carries on, so tests that depend on the state check it
    // again.
    void reach(Seen state) {
        for (int i = 0; i < 3000 && this->state() != state; ++i) m->custActions();
        ASSERT_EQ(this->state(), state);
    }
    // The assistant writes a state at the start of an order or on arrival.
    void handOver(DressState state, int heroAt) {
        // Position and state are both written before any frame runs, so the next custActions sees
        // them together. Passing her own positionNum puts the assistant beside her.
        f.heroPosition = heroAt;
        c().State = state;
        c().checking = true;
    }
    // Finds the first dress whose type equals the customer's, or with false the first that
    // differs. For a customer wanting type 2 on the default rack, true gives the second stand and
    // false the first.
    items& dressOfType(bool wanted) {
        for (auto& d : f.dresses)
            if ((d->dressNum == c().dressNum) == wanted) return *d;
        return *f.dresses[0];
    }

    // The main road, one hand-over at a time.
    void seated() { reach(DressState::sitWait); }
    // One frame with the assistant at her seat turns GoingToOrder into Ordered. The assistant is
    // then moved away to 1, because her patience stands still while she is attended.
    void ordered() {
        seated();
        handOver(DressState::GoingToOrder, c().positionNum);
        frames(1);
        f.heroPosition = 1;
    }
    // Brings her to TimeChecking1, bound for a dress of the right or the wrong type. Callers
    // choose between the pleased road and the angry one with this flag.
    void toStand(bool rightDress) {
        ordered();
        items& d = dressOfType(rightDress);
        d.fill = true;
        // The order at the front of the queue names the stand she is led to, so it has to be there
        // while the next frame runs. It is cleared afterwards, as the assistant would have
        // finished it. shared_from_this returns a base pointer, hence the cast down to items.
        f.queue.push_front({d.nodeArr[0], d.nodeArr[1], std::static_pointer_cast<items>(d.shared_from_this())});
        handOver(DressState::GoingtoWalk, c().positionNum);
        frames(1);
        f.queue.clear();
    }
    // The 150 frames are the whole of SelectingDress, so she ends up in AskCashOrDress at the
    // start of its wait.
    void asking() {
        toStand(true);
        reach(DressState::SelectingDress);
        frames(150);
    }
    // Needs tries of 1 or more: with 0 she asks for the counter instead and AskDressingRoom is
    // never reached. As at the stand, the room's order is queued for the one frame that reads it.
    void inRoom() {
        asking();
        reach(DressState::AskDressingRoom);
        f.queue.push_front({24, 24, f.rooms[4]});
        handOver(DressState::GoingtoDressCounter, c().positionNum);
        frames(1);
        f.queue.clear();
        reach(DressState::DressTesting);
    }
    // Needs tries of 2. With 1 the first fitting leads back to AskCashOrDress and the reach fails.
    void nextDress() {
        inRoom();
        reach(DressState::AskingNextDress);
    }
    // Needs tries of 0, so that she goes from the stand straight to the counter. Both waits on the
    // way, TimeChecking2 and the walk, are run through by the last reach.
    void atCounter() {
        asking();
        reach(DressState::AskCashCounter);
        handOver(DressState::GoingtoCashCounter, c().positionNum);
        reach(DressState::AskingPack);
    }

    // Declared first, so the harness is up before the floor and CustMain are built and is
    // destroyed after them.
    RoadApp app;
    FakeCustFloor f;
    std::shared_ptr<CustMain> m;
};

struct Transition {
    DressState from;
    int tries;
    std::function<void(Road&)> reach;  // brings the customer to `from`
    std::function<void(Road&)> event;  // the hand-over, if any
    Seen to;
    int frames;  // frames from the event to the change; 0 when it depends on the walk
};

// Fills the event column of rows without a hand-over, so the test can call it unconditionally;
// calling an empty std::function would throw.
void none(Road&) {}

// In rows with a hand-over, from is the state that the event writes, not the one reach stops in.
// The GoingToOrder row reaches sitWait, the event writes GoingToOrder, and one frame later she is
// Ordered. Events therefore run no frames themselves, or the state would be gone before the count
// starts.
const Transition kTransitions[] = {
    {.from = DressState::Enter,
     .tries = 0,
     .reach = [](Road& r) { r.reach(DressState::Enter); },
     .event = none,
     .to = DressState::Askorder,
     .frames = 0},
    {.from = DressState::Askorder,
     .tries = 0,
     .reach = [](Road& r) { r.reach(DressState::Askorder); },
     .event = none,
     .to = DressState::sitWait,
     .frames = 1},
    {.from = DressState::sitWait,
     .tries = 0,
     .reach = &Road::seated,
     .event = none,
     .to = DressState::sitWithAngry,
     .frames = 1240},
    {.from = DressState::GoingToOrder,
     .tries = 0,
     .reach = &Road::seated,
     .event = [](Road& r) { r.handOver(DressState::GoingToOrder, r.c().positionNum); },
     .to = DressState::Ordered,
     .frames = 1},
    {.from = DressState::Ordered,
     .tries = 0,
     .reach = &Road::ordered,
     .event = none,
     .to = DressState::sitWithAngry,
     .frames = 690},
    {.from = DressState::sitWithAngry,
     .tries = 0,
     .reach =
         [](Road& r) {
             // Being seated first means that the whole seated patience of 1240 frames is waited
             // out here, well within the 3000 that reach allows.
             r.seated();
             r.reach(DressState::sitWithAngry);
         },
     .event = none,
     .to = DressState::Going,
     .frames = 10},
    {.from = DressState::GoingtoWalk,
     .tries = 0,
     .reach = &Road::ordered,
     .event =
         [](Road& r) {
             // The same order as in toStand, but without running the frame, since that frame is
             // the one being measured. The queue can stay filled because the row ends with it.
             items& d = r.dressOfType(true);
             r.f.queue.push_front({d.nodeArr[0], d.nodeArr[1], std::static_pointer_cast<items>(d.shared_from_this())});
             r.handOver(DressState::GoingtoWalk, r.c().positionNum);
         },
     .to = DressState::TimeChecking1,
     .frames = 1},
    {.from = DressState::TimeChecking1,
     .tries = 0,
     .reach = [](Road& r) { r.toStand(true); },
     .event = none,
     .to = DressState::WalkStartToDress,
     .frames = 10},
    {.from = DressState::WalkStartToDress,
     .tries = 0,
     .reach =
         [](Road& r) {
             r.toStand(true);
             r.reach(DressState::WalkStartToDress);
         },
     .event = none,
     .to = DressState::SelectingDress,
     .frames = 0},
    {.from = DressState::WalkStartToDress,
     .tries = 0,
     .reach =
         [](Road& r) {
             // The same starting state as the row above, reached with a dress of another type.
             // What she finds at the end of the walk decides between SelectingDress and
             // withAngryFace.
             r.toStand(false);
             r.reach(DressState::WalkStartToDress);
         },
     .event = none,
     .to = DressState::withAngryFace,
     .frames = 0},
    {.from = DressState::SelectingDress,
     .tries = 0,
     .reach =
         [](Road& r) {
             r.toStand(true);
             r.reach(DressState::SelectingDress);
         },
     .event = none,
     .to = DressState::AskCashOrDress,
     .frames = 150},
    {.from = DressState::AskCashOrDress,
     .tries = 0,
     .reach = &Road::asking,
     .event = none,
     .to = DressState::AskCashCounter,
     .frames = 80},
    {.from = DressState::AskCashOrDress,
     .tries = 1,
     .reach = &Road::asking,
     .event = none,
     .to = DressState::AskDressingRoom,
     .frames = 80},
    {.from = DressState::AskDressingRoom,
     .tries = 1,
     .reach =
         [](Road& r) {
             // Nobody leads her to a room here, so the 690 frames measure her patience from the
             // first frame of the request.
             r.asking();
             r.reach(DressState::AskDressingRoom);
         },
     .event = none,
     .to = DressState::withAngryFace,
     .frames = 690},
    {.from = DressState::GoingtoDressCounter,
     .tries = 1,
     .reach =
         [](Road& r) {
             r.asking();
             r.reach(DressState::AskDressingRoom);
         },
     .event =
         [](Road& r) {
             r.f.queue.push_front({24, 24, r.f.rooms[4]});
             r.handOver(DressState::GoingtoDressCounter, r.c().positionNum);
         },
     .to = DressState::TimeChecking3,
     .frames = 1},
    {.from = DressState::TimeChecking3,
     .tries = 1,
     .reach =
         [](Road& r) {
             // Runs the one frame that turns GoingtoDressCounter into TimeChecking3. Nine frames
             // remain from there, where the waits before the stand and before the counter last ten
             // in this table.
             r.asking();
             r.reach(DressState::AskDressingRoom);
             r.f.queue.push_front({24, 24, r.f.rooms[4]});
             r.handOver(DressState::GoingtoDressCounter, r.c().positionNum);
             r.frames(1);
             r.f.queue.clear();
         },
     .event = none,
     .to = DressState::WalkStartToDressCounter,
     .frames = 9},
    {.from = DressState::WalkStartToDressCounter,
     .tries = 1,
     .reach =
         [](Road& r) {
             // Goes one state further than the row above, through the nine frames of waiting to
             // the start of the walk.
             r.asking();
             r.reach(DressState::AskDressingRoom);
             r.f.queue.push_front({24, 24, r.f.rooms[4]});
             r.handOver(DressState::GoingtoDressCounter, r.c().positionNum);
             r.frames(1);
             r.f.queue.clear();
             r.reach(DressState::WalkStartToDressCounter);
         },
     .event = none,
     .to = DressState::DressTesting,
     .frames = 0},
    {.from = DressState::DressTesting,
     .tries = 1,
     .reach = [](Road& r) { r.inRoom(); },
     .event = none,
     .to = DressState::AskCashOrDress,
     .frames = 50},
    {.from = DressState::DressTesting,
     .tries = 2,
     .reach = [](Road& r) { r.inRoom(); },
     .event = none,
     .to = DressState::AskingNextDress,
     .frames = 50},
    {.from = DressState::AskingNextDress,
     .tries = 2,
     .reach = &Road::nextDress,
     .event = none,
     .to = DressState::withAngryFace,
     .frames = 680},
    {.from = DressState::gotDress,
     .tries = 2,
     .reach = &Road::nextDress,
     .event =
         [](Road& r) {
             // The dress handed over is the one she wants, so the comparison of dressTook with
             // dressNum sends her back to DressTesting. It is set after the state, but before the
             // frame that reads it.
             r.handOver(DressState::gotDress, 2);
             r.c().dressTook = r.c().dressNum;
         },
     .to = DressState::DressTesting,
     .frames = 1},
    {.from = DressState::gotDress,
     .tries = 2,
     .reach = &Road::nextDress,
     .event =
         [](Road& r) {
             r.handOver(DressState::gotDress, 2);
             // One more than the wanted type can never equal it, so this is a wrong dress
             // whichever type she asked for.
             r.c().dressTook = r.c().dressNum + 1;
         },
     .to = DressState::withAngryFace,
     .frames = 1},
    {.from = DressState::withAngryFace,
     .tries = 0,
     .reach =
         [](Road& r) {
             // A wrong dress at the stand is the shortest road to withAngryFace; waiting out her
             // patience would lead there as well.
             r.toStand(false);
             r.reach(DressState::withAngryFace);
         },
     .event = none,
     .to = DressState::Going,
     .frames = 30},
    {.from = DressState::GoingtoCashCounter,
     .tries = 0,
     .reach =
         [](Road& r) {
             r.asking();
             r.reach(DressState::AskCashCounter);
         },
     .event = [](Road& r) { r.handOver(DressState::GoingtoCashCounter, r.c().positionNum); },
     .to = DressState::TimeChecking2,
     .frames = 1},
    {.from = DressState::TimeChecking2,
     .tries = 0,
     .reach =
         [](Road& r) {
             r.asking();
             r.reach(DressState::AskCashCounter);
             r.handOver(DressState::GoingtoCashCounter, r.c().positionNum);
             // One frame takes her from GoingtoCashCounter into TimeChecking2, leaving its full
             // ten frames to be counted.
             r.frames(1);
         },
     .event = none,
     .to = DressState::WalkStartToCounter,
     .frames = 10},
    {.from = DressState::WalkStartToCounter,
     .tries = 0,
     .reach =
         [](Road& r) {
             r.asking();
             r.reach(DressState::AskCashCounter);
             r.handOver(DressState::GoingtoCashCounter, r.c().positionNum);
             r.reach(DressState::WalkStartToCounter);
         },
     .event = none,
     .to = DressState::AskingPack,
     .frames = 0},
    {.from = DressState::GoingWithPacket,
     .tries = 0,
     .reach = &Road::atCounter,
     .event =
         [](Road& r) {
             // The bag is put on the record together with the hand-over, so it is known on the
             // frame that turns her to HappyGoing.
             r.handOver(DressState::GoingWithPacket, 1);
             r.c().packNum = 1;
         },
     .to = DressState::HappyGoing,
     .frames = 1},
    {.from = DressState::HappyGoing,
     .tries = 0,
     .reach =
         [](Road& r) {
             // Plays the bag hand-over of the row above and its one frame, then leaves the walk
             // out of the shop to be measured. The slot is emptied at the end, which the table
             // writes as kGone.
             r.atCounter();
             r.handOver(DressState::GoingWithPacket, 1);
             r.c().packNum = 1;
             r.frames(1);
         },
     .event = none,
     .to = kGone,
     .frames = 0},
    {.from = DressState::Going,
     .tries = 0,
     .reach =
         [](Road& r) {
             // She leaves through anger over the wrong dress. From Going she ends like a happy
             // customer, with an empty slot.
             r.toStand(false);
             r.reach(DressState::Going);
         },
     .event = none,
     .to = kGone,
     .frames = 0},
};

}  // namespace

TEST(CustStates, TransitionTable) {
    for (const Transition& t : kTransitions) {
        SCOPED_TRACE(testing::PrintToString(t.from) + " -> " + testing::PrintToString(t.to));
        // A new shop for each row, with its own number of tries, so rows don't depend on their
        // order.
        Road r(2, 2, t.tries);
        t.reach(r);
        t.event(r);
        // A failed reach doesn't stop the test by itself, so this check keeps a count from being
        // taken in the wrong state.
        ASSERT_EQ(r.state(), t.from);
        const int n = r.until(t.from);
        EXPECT_EQ(r.state(), t.to);
        // Where the length depends on the walk, any positive count will do; the -1 of a state that
        // never changed still fails.
        if (t.frames > 0)
            EXPECT_EQ(n, t.frames);
        else
            EXPECT_GT(n, 0);
    }
}

TEST(CustStates, EveryStateIsNamedInTheTable) {
    for (const std::string& s : CustSteps::stateNames()) EXPECT_FALSE(s.empty());
    EXPECT_EQ(CustSteps::stateNames().size(), 27u);
}

// A seated customer becomes tappable and shows its patience icon one frame after it sits down.
TEST(CustStates, SeatedCustomerIsSetUpOneFrameAfterSitting) {
    // Seats 1, 2 and 3 give positions 8, 9 and 10. Seat 1 is served from column 4, row 4, while
    // the other two share column 3, row 3.
    for (int seat : {1, 2, 3}) {
        SCOPED_TRACE(seat);
        Road r(2, seat);
        r.reach(DressState::Askorder);
        // On the frame she reaches the seat a touch would still go unheard; the listener comes
        // with the change to sitWait.
        EXPECT_FALSE(r.fig().hasEventListener(plat::EventType::Touch));
        EXPECT_TRUE(r.c().walk) << "the rebuilt figure walks onto its seat again";
        r.frames(1);
        EXPECT_EQ(r.state(), DressState::sitWait);
        EXPECT_TRUE(r.fig().hasEventListener(plat::EventType::Touch));
        ASSERT_TRUE(r.c().custTime);
        EXPECT_EQ(r.c().custTime->key(), "time_0001");
        EXPECT_EQ(r.c().positionNum, 7 + seat);
        const std::vector<int> spot = seat == 1 ? std::vector<int>{4, 4} : std::vector<int>{3, 3};
        EXPECT_EQ(r.c().nodeArr, spot);
    }
}

TEST(CustStates, PatienceStagesAndIcons) {
    // One row per wait: stage is the number of frames between icon changes, anger the frame on
    // which she gives up, and penalty what is added to waitingTime by then. That sum lowers the
    // payment, up to 25.
    struct Wait {
        const char* name;
        int tries;
        std::function<void(Road&)> reach;
        int stage, anger, penalty;
        const char* angryLook;
        DressState next;
    };
    // The seated wait is the longest and costs no waiting time, while the other three add 21. The
    // next dress runs out at 680 rather than 690.
    const Wait waits[] = {
        {.name = "seated",
         .tries = 0,
         .reach = &Road::seated,
         .stage = 200,
         .anger = 1240,
         .penalty = 0,
         .angryLook = "custSitAngry",
         .next = DressState::sitWithAngry},
        {.name = "order",
         .tries = 0,
         .reach = &Road::ordered,
         .stage = 100,
         .anger = 690,
         .penalty = 21,
         .angryLook = "custSitAngry",
         .next = DressState::sitWithAngry},
        {.name = "room",
         .tries = 1,
         .reach =
             [](Road& r) {
                 r.asking();
                 r.reach(DressState::AskDressingRoom);
             },
         .stage = 100,
         .anger = 690,
         .penalty = 21,
         .angryLook = "custLeftAngry",
         .next = DressState::withAngryFace},
        {.name = "next dress",
         .tries = 2,
         .reach = &Road::nextDress,
         .stage = 100,
         .anger = 680,
         .penalty = 21,
         .angryLook = "custRightAngry",
         .next = DressState::withAngryFace},
    };
    for (const Wait& w : waits) {
        SCOPED_TRACE(w.name);
        Road r(2, 2, w.tries);
        w.reach(r);
        const Seen waiting = r.state();
        // Waiting time and sound count are compared as differences, because the road to this wait
        // may already have added to both.
        const int before = r.c().waitingTime;
        const int kya = r.f.soundCount("KYA_F");
        // Stops one frame short of the anger and asserts the state each time, so giving up early
        // is reported with its frame number.
        for (int frame = 1; frame < w.anger; ++frame) {
            r.frames(1);
            ASSERT_EQ(r.state(), waiting) << frame;
            if (frame % w.stage == 0 || frame == 1) {
                // The seated icon is one step ahead. At frame 200 it is 200 / 200 + 1 = 2, and at
                // frame 1200 it reaches 7. The others show 1 at frame 100, 2 at frame 200 and 6 at
                // frame 600. On frame 1 the division gives 0, which max lifts to 1 for the
                // unseated waits.
                const int stage = std::max(1, frame / w.stage + (waiting == DressState::sitWait ? 1 : 0));
                ASSERT_TRUE(r.c().custTime) << frame;
                EXPECT_EQ(r.c().custTime->key(), "time_000" + std::to_string(std::min(stage, 7))) << frame;
            }
        }
        // The last frame alone brings the anger, the sound, the angry look and the end of the
        // icon.
        r.frames(1);
        EXPECT_EQ(r.state(), w.next);
        EXPECT_EQ(r.c().waitingTime - before, w.penalty);
        EXPECT_EQ(r.f.soundCount("KYA_F"), kya + 1);
        EXPECT_EQ(r.fig().look(), w.angryLook);
        EXPECT_FALSE(r.c().custTime) << "the icon goes at the anger";
    }
}

TEST(CustStates, AttendedWaitsStandStill) {
    {
        SCOPED_TRACE("an ordered customer with the assistant at her seat");
        Road r;
        r.ordered();
        // Her own position for the assistant counts as attending her. 2000 frames are nearly three
        // times her patience of 690.
        r.f.heroPosition = r.c().positionNum;
        r.frames(2000);
        EXPECT_EQ(r.state(), DressState::Ordered);
        EXPECT_EQ(r.c().times, 0);
        r.f.heroPosition = 1;
        // The full 690 frames are needed after the assistant leaves, so the attended time was not
        // merely hidden but never counted.
        EXPECT_EQ(r.until(DressState::Ordered), 690);
    }
    {
        SCOPED_TRACE("an angry seated customer does not leave while attended");
        Road r;
        r.seated();
        r.reach(DressState::sitWithAngry);
        // Attending her in sitWithAngry holds her in the chair too. Ten frames after the assistant
        // goes she gets up.
        r.f.heroPosition = r.c().positionNum;
        r.frames(500);
        EXPECT_EQ(r.state(), DressState::sitWithAngry);
        r.f.heroPosition = 1;
        EXPECT_EQ(r.until(DressState::sitWithAngry), 10);
        EXPECT_EQ(r.state(), DressState::Going);
        // The seat is back in the deck as soon as she turns to Going, before she has walked out.
        EXPECT_EQ(r.m->seatArr, std::vector<int>{2});
    }
    {
        SCOPED_TRACE("the guided level has no patience");
        Road r(1);
        r.seated();
        // Four times the seated patience of level 2 passes, and the icon is still the first one.
        r.frames(5000);
        EXPECT_EQ(r.state(), DressState::sitWait);
        EXPECT_EQ(r.c().custTime->key(), "time_0001");
    }
}

TEST(CustStates, TwoTriesFillOneHangerAndPayAtTheCounter) {
    Road r(2, 2, 2);
    r.inRoom();
    // Inside a room her position is 10 plus the room number, so 11 means room 1.
    const int room = r.c().positionNum - 10;
    ASSERT_EQ(room, 1);
    // The picture of her own room is hidden while she is in it. rooms[4], the one named in the
    // queued order, stays visible.
    EXPECT_FALSE(r.f.rooms[1]->visible());
    EXPECT_TRUE(r.f.rooms[4]->visible());
    r.reach(DressState::AskingNextDress);
    // The first fitting fills the first hanger of room 1, whose row is index 0. The second stays
    // free for the dress she now asks for.
    EXPECT_TRUE(r.f.hangers[0][0]->fill);
    EXPECT_FALSE(r.f.hangers[0][1]->fill);
    ASSERT_TRUE(r.c().iconName);
    EXPECT_EQ(r.c().iconName->parent(), r.f.bg.get()) << "the next-dress bubble stands at the room";
    r.handOver(DressState::gotDress, 2);
    // Taking the dress she wanted starts the second fitting, as long as the first, which completes
    // her two tries.
    r.c().dressTook = r.c().dressNum;
    r.reach(DressState::DressTesting);
    EXPECT_EQ(r.until(DressState::DressTesting), 50);
    EXPECT_EQ(r.state(), DressState::AskCashOrDress);
    // After the last fitting the hangers are emptied and the room's picture returns, though the
    // room itself stays occupied until she is led away.
    for (auto& h : r.f.hangers[0]) EXPECT_FALSE(h->fill);
    EXPECT_TRUE(r.f.rooms[1]->visible());
    // Coming from the room she asks for the counter after one frame, where coming from the stand
    // takes 80.
    EXPECT_EQ(r.until(DressState::AskCashOrDress), 1);
    EXPECT_EQ(r.state(), DressState::AskCashCounter);
    EXPECT_EQ(r.c().nodeArr, (std::vector<int>{24, 24}));
    EXPECT_TRUE(r.fig().visible());
    // To the counter: the room is freed, the customer pays and leaves with her bag.
    r.handOver(DressState::GoingtoCashCounter, r.c().positionNum);
    r.reach(DressState::AskingPack);
    // Freed by the time she stands at the counter, which is now the place marked as taken.
    EXPECT_FALSE(r.f.rooms[1]->fill);
    EXPECT_TRUE(r.f.counter->fill);
    // The cash is a global shared by all tests in the process, so its value before the payment is
    // kept instead of assuming zero.
    const double cashBefore = GameVars::cash;
    r.handOver(DressState::GoingWithPacket, 1);
    r.c().packNum = 1;
    r.frames(1);
    EXPECT_EQ(r.state(), DressState::HappyGoing);
    EXPECT_GT(r.f.earned, 0);
    EXPECT_EQ(GameVars::cash, cashBefore) << "the payment goes to the floor only, which credits the cash";
    EXPECT_TRUE(r.f.cash->visible());
    r.reach(kGone);
}

// The payment takes the level and the purchases from the floor, and is earned once.
TEST(CustStates, PaymentTakesTheFloorsLevelAndPurchases) {
    struct Case {
        int level;
        std::vector<int> upgrades;
        int bonus;
    };
    // The bonus is what the listed upgrades add together on top of the base: nothing without a
    // purchase, 20 for upgrade 14, and 14 for upgrades 1 and 13 combined.
    const Case cases[] = {
        {.level = 2, .upgrades = {}, .bonus = 0},
        {.level = 9, .upgrades = {14}, .bonus = 20},
        {.level = 17, .upgrades = {1, 13}, .bonus = 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Road r(c.level);
        for (int n : c.upgrades) r.f.buyUpgrade(n);
        r.atCounter();
        r.handOver(DressState::GoingWithPacket, 1);
        r.c().packNum = 1;
        r.frames(1);
        ASSERT_EQ(r.state(), DressState::HappyGoing);
        // The waiting time counts against her up to 25 and no further. Type 2 on level 9 without
        // any waiting gives 80 + 1 - 0 + 9 + 10 = 100, and upgrade 14 makes it 120.
        const int base = 40 * r.c().dressNum + 1 - std::min(r.c().waitingTime, 25) + c.level + 10;
        EXPECT_EQ(r.f.earned, base + c.bonus);
        r.reach(kGone);
        // Compared again once she has left, which would reveal a second payment during her walk
        // out.
        EXPECT_EQ(r.f.earned, base + c.bonus);
    }
}

// The bubbles of the room and of the bag show the better picture once its upgrade is bought.
TEST(CustStates, BubblesShowTheBoughtUpgrades) {
    struct Case {
        DressState state;
        int upgrade;  // 0: none bought
        const char* picture;
    };
    // The last row buys the upgrade that changes the room's bubble and expects the bag's bubble to
    // stay plain, so the two purchases can't be mixed up.
    const Case cases[] = {
        {.state = DressState::AskDressingRoom, .upgrade = 0, .picture = "choice7"},
        {.state = DressState::AskDressingRoom, .upgrade = 13, .picture = "choice71"},
        {.state = DressState::AskingPack, .upgrade = 0, .picture = "choice9"},
        {.state = DressState::AskingPack, .upgrade = 6, .picture = "choice91"},
        {.state = DressState::AskingPack, .upgrade = 13, .picture = "choice9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(stateName(c.state)) + " with upgrade " + std::to_string(c.upgrade));
        const bool atCounter = c.state == DressState::AskingPack;
        // The counter is reached with no tries and the room with one, because her road branches on
        // that number at AskCashOrDress.
        Road r(2, 2, atCounter ? 0 : 1);
        // Bought before she comes in, so the upgrade is there when the bubble's picture is chosen.
        if (c.upgrade) r.f.buyUpgrade(c.upgrade);
        if (atCounter) {
            r.atCounter();
        } else {
            r.asking();
            r.reach(c.state);
        }
        ASSERT_EQ(r.state(), c.state);
        ASSERT_TRUE(r.c().dressItem);
        EXPECT_EQ(r.c().dressItem->key(), c.picture);
    }
}

// Before walking to stand 4 from seat 1, or to stand 5 from seat 2, the customer waits 15 frames.
TEST(CustStates, LongerWaitBeforeTheFarStands) {
    struct Case {
        int seat, stand, frames;
    };
    // Fifteen frames belong to the pairs 1 with 4 and 2 with 5. The last two rows use stands 5 and
    // 4 from other seats and get ten, so the stand alone doesn't decide.
    const Case cases[] = {{.seat = 1, .stand = 4, .frames = 15},
                          {.seat = 2, .stand = 5, .frames = 15},
                          {.seat = 1, .stand = 5, .frames = 10},
                          {.seat = 3, .stand = 4, .frames = 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE("seat " + std::to_string(c.seat) + ", stand " + std::to_string(c.stand));
        Road r(2, c.seat);
        r.ordered();
        // Stands are numbered from 1 and the dresses from index 0, so stand 4 is dresses[3].
        items& d = *r.f.dresses[c.stand - 1];
        // Her wish is changed to whatever hangs at this stand. Otherwise she could find a wrong
        // dress there, turn angry and never reach SelectingDress.
        r.c().dressNum = d.dressNum;
        r.f.queue.push_front({d.nodeArr[0], d.nodeArr[1], std::static_pointer_cast<items>(d.shared_from_this())});
        r.handOver(DressState::GoingtoWalk, r.c().positionNum);
        r.frames(1);
        r.f.queue.clear();
        ASSERT_EQ(r.state(), DressState::TimeChecking1);
        // Positions at the stands are one more than the stand number: 5 for stand 4, 6 for stand
        // 5.
        EXPECT_EQ(r.c().positionNum, c.stand + 1);
        EXPECT_EQ(r.until(DressState::TimeChecking1), c.frames);
        r.reach(DressState::SelectingDress);
        EXPECT_TRUE(d.fill) << "the wanted dress is held while she looks at it";
    }
}

namespace {

// The commonest colour of a rectangle of a picture, leaving out `ground`.
std::uint32_t commonestColour(const plat::Bitmap& shot, const plat::Rect& r, std::uint32_t ground) {
    std::map<std::uint32_t, int> counts;
    // Edges are cut down to whole pixels, so from 10.6 to 20.4 the pixels 10 to 19 are read. The
    // rectangle has to lie within the picture.
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.bottom()); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.right()); ++x) {
            // The top byte is masked off, so that pixels compare equal to a ground given as plain
            // red, green and blue.
            const std::uint32_t rgb = shot.pixel(x, y) & 0xffffffu;
            if (rgb != ground) ++counts[rgb];
        }
    // Ground is returned when nothing else is found. On a tie the smaller colour number wins,
    // because the map runs in ascending order and a later count has to be strictly larger.
    std::uint32_t best = ground;
    int most = 0;
    for (const auto& [rgb, n] : counts)
        if (n > most) std::tie(best, most) = std::tie(rgb, n);
    return best;
}

// A customer looking over the dress she was brought holds that dress in its own colours: the
// commonest colour where she holds it is the rack dress's own, for each of the six dresses.
TEST(CustStates, TheDressLookedOverIsTheOneChosen) {
    // The stage is painted in this colour and the count leaves it out, so the empty space around a
    // dress can't win.
    constexpr std::uint32_t kGround = 0x00ff00;
    for (int type = 1; type <= 6; ++type) {
        SCOPED_TRACE("dress type " + std::to_string(type));
        // Parentheses make six copies of the type; braces would make a list of two numbers. With
        // one type on the whole rack her wish and the dress she is led to are bound to match. The
        // real atlas is needed because actual pixels are compared.
        Road r(2, 2, 0, std::vector<int>(6, type), true);
        r.m->customerArray = {4};  // in yellow, unlike any of the dresses
        r.toStand(true);
        r.reach(DressState::SelectingDress);
        plat::Harness& h = r.app.harness();
        h.stage().setColor(kGround);
        // The customer and a rack dress of the same type side by side on a bare stage.
        auto shown = std::make_shared<plat::Sprite>();
        shown->setScale(3);  // big enough to look at; nearest scaling keeps the colours
        h.stage().addChild(shown);
        custAdding& fig = r.fig();
        shown->addChild(fig.shared_from_this());
        // A position places the pivot, so adding the pivot puts her origin at 10, 10 whatever
        // pivot the figure has.
        fig.setPosition(fig.pivotX() + 10, fig.pivotY() + 10);
        auto rack = std::make_shared<items>("dress" + std::to_string(type));
        // Starting from her pivot plus her full width keeps the rack dress clear of her, so
        // neither rectangle picks up colours of the other.
        rack->setPosition(fig.x() + fig.width(), 10);
        shown->addChild(rack);
        h.stepFrames(60);  // the clip has played to its last frame: she holds the dress up, pleased
        const std::string dir = std::string(LISSELLE_BUILD_DIR) + "/screens";
        std::filesystem::create_directories(dir);
        // One picture per type is left in the build directory, where it can also be looked at by
        // eye. The test reads its pixels back from this file.
        const std::string path = dir + "/customer-looks-over-dress-" + std::to_string(type) + ".png";
        ASSERT_TRUE(h.screenshot(path));
        const plat::BitmapPtr shot = plat::Bitmap::load(path);
        ASSERT_TRUE(shot);
        const plat::Rect b = fig.bounds(nullptr);
        // Where she holds it: the middle of her front, below the hanger in her hand.
        const plat::Rect held{b.x + b.width * 0.35f, b.y + b.height * 0.45f, b.width * 0.35f, b.height * 0.25f};
        // Comparing the commonest colours tolerates outlines, shading and a bit of hand or yellow
        // clothing in the rectangle, as long as the dress covers more of it than they do.
        EXPECT_EQ(commonestColour(*shot, held, kGround), commonestColour(*shot, rack->bounds(nullptr), kGround));
        shown->removeFromParent(true);
    }
}

}  // namespace
