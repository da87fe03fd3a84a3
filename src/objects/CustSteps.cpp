/*
 * Decides what a waiting customer does next. step looks her state up in kSteps and calls the
 * matching handler, which counts frames, reads the order queue's head or the assistant's position,
 * and sets the next state in her record. Walking states such as WalkStartToDress have no row: a
 * handler starts the route through CustMain, whose arrival handlers take over when she gets there.
 * Short pauses are counted in walktimes and patience in times. The guided level leaves patience
 * out and instead points the arrow and attaches the next tap.
 */
#include "objects/CustSteps.h"

#include <array>

#include "objects/CustMain.h"
#include "objects/OrderTarget.h"
#include "objects/items.h"
#include "platform/app/Trace.h"

namespace {

constexpr int kDoor = 21;    // T21
constexpr int kPaying = 20;  // T20

// The four waits with patience.
const std::array<CustSteps::Wait, 4> kWaits = {{
    {DressState::sitWait, 200, 1240, false, 1},
    {DressState::Ordered, 100, 690, true, 0},
    {DressState::AskDressingRoom, 100, 690, true, 0},
    {DressState::AskingNextDress, 100, 680, true, 0},
}};

// Where the assistant serves a customer standing at a stand or a room: location code -> route column.
int serviceColumn(int positionNum) {
    switch (positionNum) {
    case 2: return 10;
    case 3: return 1;
    case 4: return 12;
    case 5: return 14;
    case 6: return 17;
    case 7: return 8;
    case 11: return 24;
    case 12: return 25;
    case 13: return 26;
    default: return -1;
    }
}

// Anything but 1 counts as magazine 2, even 0, so readingState has to be read here before it is
// cleared.
int magazineOf(const DressCust& c) { return c.readingState == 1 ? 1 : 2; }

}  // namespace

using S = DressState;

const CustSteps::StateStep CustSteps::kSteps[] = {
    {S::sitWait, &CustSteps::sitWait},
    {S::GoingToOrder, &CustSteps::goingToOrder},
    {S::Ordered, &CustSteps::ordered},
    {S::sitWithAngry, &CustSteps::sitWithAngry},
    {S::GoingtoWalk, &CustSteps::goingToWalk},
    {S::TimeChecking1, &CustSteps::timeChecking1},
    {S::SelectingDress, &CustSteps::selectingDress},
    {S::AskCashOrDress, &CustSteps::askCashOrDress},
    {S::AskDressingRoom, &CustSteps::askDressingRoom},
    {S::GoingtoDressCounter, &CustSteps::goingToDressCounter},
    {S::TimeChecking3, &CustSteps::timeChecking3},
    {S::DressTesting, &CustSteps::dressTesting},
    {S::AskingNextDress, &CustSteps::askingNextDress},
    {S::gotDress, &CustSteps::gotDress},
    {S::withAngryFace, &CustSteps::withAngryFace},
    {S::GoingtoCashCounter, &CustSteps::goingToCashCounter},
    {S::TimeChecking2, &CustSteps::timeChecking2},
    {S::GoingWithPacket, &CustSteps::goingWithPacket},
};

CustSteps::CustSteps(CustMain& manager) : m_(manager) {}

const std::vector<std::string>& CustSteps::stateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        // The names follow the enum's order from Enter to Going, so a state's index is its value
        // less that of Enter. The list is built once, on the first call.
        for (int i = static_cast<int>(S::Enter); i <= static_cast<int>(S::Going); ++i)
            out.emplace_back(stateName(static_cast<S>(i)));
        return out;
    }();
    return names;
}

bool CustSteps::raise(DressCust& c, DressEvent e) {
    // An event that has no transition from the current state leaves the state alone and returns
    // false.
    const std::optional<DressState> next = nextState(c.State, e);
    if (next) c.State = *next;
    return next.has_value();
}

const CustSteps::Wait* CustSteps::waitOf(DressState state) {
    for (const Wait& w : kWaits)
        if (state == w.state) return &w;
    return nullptr;
}

void CustSteps::step(std::size_t slot) {
    // The state is looked up once, so a handler that changes it does not run the next state's
    // handler until the following call.
    const DressState state = rec(slot).State;
    if (const Step s = stepOf<StateStep>(kSteps, state)) (this->*s)(slot);
}

DressCust& CustSteps::rec(std::size_t slot) { return *m_.arrayCust[slot].rec; }

bool CustSteps::guided() const { return m_.floor().level() == 1; }

// ---- patience ---------------------------------------------------------------------------------

bool CustSteps::patience(std::size_t slot, const Wait& w) {
    DressCust& c = rec(slot);
    ++c.times;
    // For Ordered the stage is 100 and the limit 690: the icon changes at 100, 200 and so on to
    // 600, adding 1, 2, 3, 4, 5 and 6 to waitingTime, 21 in all, and call 690 returns true. The
    // penalty adds up over several waits and payment caps it.
    if (c.times % w.stage == 0) {
        ++c.timeNum;
        if (w.penalty) c.waitingTime += c.timeNum;
        m_.setIcon(slot);
    }
    return c.times >= w.anger;
}

void CustSteps::angerSeated(std::size_t slot) {
    DressCust& c = rec(slot);
    m_.floor().playSound("KYA_F");
    m_.removeBubble(slot);
    // times and timeEnder are left as they are, because sitWithAngry goes on counting from here.
    c.State = S::sitWithAngry;
    m_.changeCusts("custSitAngry", slot);
}

// The anger of the next-dress wait, and a wrong dress brought to the room.
void CustSteps::angerInRoom(std::size_t slot) {
    DressCust& c = rec(slot);
    m_.removeBubble(slot);
    c.walktimes = 0;
    m_.dressReleasehanging(c);
    c.State = S::withAngryFace;
    m_.changeCusts("custRightAngry", slot);
    // She was hidden while trying the dress on, and changeCusts has just replaced her figure, so
    // the new one is fetched and shown.
    m_.figure(slot)->setVisible(true);
    m_.clickAdd(slot);
    m_.showRoomOpen(c.positionNum - 10, true);
    m_.floor().playSound("KYA_F");
}

// ---- magazines --------------------------------------------------------------------------------

void CustSteps::startReadLook(std::size_t slot, bool withBubble) {
    DressCust& c = rec(slot);
    m_.changeCusts(magazineOf(c) == 1 ? "custReadingBook1" : "custReadingBook2", slot);
    // The new look took the bubble pictures off the stage, so one of these calls has to put them
    // back. attachBubble reuses the patience icon she has, while setIcon makes a new one.
    if (withBubble)
        m_.attachBubble(slot);
    else
        m_.setIcon(slot);
    m_.attachTap(slot);
}

void CustSteps::endRead(std::size_t slot, bool withBubble) {
    DressCust& c = rec(slot);
    // The magazine goes back to its stand before readingState is cleared, since magazineOf reads
    // that field.
    m_.floor().showMagazine(magazineOf(c));
    c.readingState = 0;
    m_.changeCusts("custSitHappy", slot);
    if (withBubble)
        m_.attachBubble(slot);
    else
        m_.setIcon(slot);
    m_.attachTap(slot);
}

void CustSteps::readSeated(std::size_t slot) {
    DressCust& c = rec(slot);
    ++c.readingTime;
    if (c.readingTime == 1) startReadLook(slot, false);
    if (c.readingTime >= 350) endRead(slot, false);
}

void CustSteps::readOrdered(std::size_t slot) {
    DressCust& c = rec(slot);
    // Here reading means that the assistant has come to her seat. Outside the guided level this
    // ends the magazine at once, without waiting for the 400 frames.
    if (m_.floor().assistantPosition() == c.positionNum && !c.reading) c.reading = true;
    if (!guided() && c.reading) {
        endRead(slot, true);
        c.reading = false;
        return;
    }
    if (c.reading) return;
    ++c.readingTime;
    if (c.readingTime == 1) startReadLook(slot, true);
    if (c.readingTime >= 400) endRead(slot, true);
}

// ---- seated -----------------------------------------------------------------------------------

void CustSteps::sitWait(std::size_t slot) {
    DressCust& c = rec(slot);
    // Patience stands still while she reads, because patience is not called and times does not
    // grow.
    if (c.readingState != 0) {
        readSeated(slot);
        return;
    }
    if (!guided() && patience(slot, kWaits[0])) angerSeated(slot);
}

void CustSteps::goingToOrder(std::size_t slot) {
    DressCust& c = rec(slot);
    if (c.readingState != 0) {
        c.readingState = 0;
        m_.changeCusts("custSitHappy", slot);
    }
    m_.popupAdded(slot);
    m_.floor().reportCustomerReached();
    c.times = 0;
    c.timeEnder = 700;
    if (guided()) {
        if (items* dress = m_.firstRackDress(c.dressNum)) {
            m_.pointArrow(*dress, 2, -80);
            m_.floor().attachTap(CustFloor::Tap::Dress, *dress);
        }
    } else {
        m_.attachTap(slot);
    }
    c.State = S::Ordered;
}

void CustSteps::ordered(std::size_t slot) {
    DressCust& c = rec(slot);
    if (c.readingState != 0) {
        readOrdered(slot);
        return;
    }
    // Her patience also pauses while the assistant stands at her seat.
    if (guided() || m_.floor().assistantPosition() == c.positionNum) return;
    if (patience(slot, kWaits[1])) angerSeated(slot);
}

void CustSteps::sitWithAngry(std::size_t slot) {
    DressCust& c = rec(slot);
    // Anger while waiting to order comes at 1240 of 1250 and anger after ordering at 690 of 700,
    // so she sits for ten more frames before leaving. The count stops while the assistant is at
    // her seat.
    if (m_.floor().assistantPosition() != c.positionNum) ++c.times;
    if (c.times < c.timeEnder) return;
    m_.backToSeats(c.seatNum);
    c.State = S::Going;
    m_.goTo(slot, kDoor);
}

// ---- to the rack ------------------------------------------------------------------------------

void CustSteps::goingToWalk(std::size_t slot) {
    DressCust& c = rec(slot);
    const Order* head = m_.floor().headOrder();
    items* dress = head ? head->target.prop.get() : nullptr;
    // Entries 2 and 3 of nodeArr are read below, so the order has to name a rack dress with at
    // least four of them. Otherwise she falls back to Ordered and keeps her bubble.
    if (!dress || dress->nums != 1 || dress->nodeArr.size() < 4) {
        plat::trace("CustSteps: the order head is not a rack dress; the customer keeps waiting");
        c.State = S::Ordered;
        m_.floor().reportCustomerReached();  // the assistant is not left waiting for her
        return;
    }
    // Everything needed from the order is copied now, so the later steps do not depend on what
    // then stands at the queue's head. The route itself starts only in timeChecking1.
    c.destPoint = dress->nodeArr[2];
    c.arrayDest = dress->nodeArr[3];
    c.dressTook = dress->dressNum;
    c.positionNum = dress->posNum + 1;
    if (c.readingState != 0) m_.floor().showMagazine(magazineOf(c));
    c.walktimes = 0;
    c.State = S::TimeChecking1;
}

void CustSteps::timeChecking1(std::size_t slot) {
    DressCust& c = rec(slot);
    ++c.walktimes;
    const bool longer = (c.positionNum == 5 && c.seatNum == 1) || (c.positionNum == 6 && c.seatNum == 2);
    if (c.walktimes < (longer ? 15 : 10)) return;
    m_.removeBubble(slot);
    // The state changes before the route starts, because CustMain's route hooks and looks read it.
    c.State = S::WalkStartToDress;
    c.checking = true;
    m_.checkNodes(slot);
}

void CustSteps::selectingDress(std::size_t slot) {
    DressCust& c = rec(slot);
    if (++c.walktimes < 150) return;
    m_.changeCusts("custSelection", slot);
    c.walktimes = 0;
    c.State = S::AskCashOrDress;
}

void CustSteps::askCashOrDress(std::size_t slot) {
    DressCust& c = rec(slot);
    // Together with the 150 frames of selectingDress, her first request after reaching the rack
    // comes 230 frames after she arrives.
    if (++c.walktimes < 80) return;
    const int column = serviceColumn(c.positionNum);
    // A tap on her now queues the column where the assistant serves this stand or room; for
    // example, position 12, room 2, gives 25. Without a match the old pair stays.
    if (column >= 0) c.nodeArr = {column, column};
    if (!guided()) m_.attachTap(slot);
    m_.figure(slot)->setVisible(true);
    CustFloor& f = m_.floor();
    if (c.dressTestNum <= 0) {
        c.State = S::AskCashCounter;
        m_.popupAdded(slot);
        if (guided())
            if (items* counter = f.counterProp()) {
                m_.pointArrow(*counter, 10, -15);
                f.attachTap(CustFloor::Tap::Counter, *counter);
                if (items* bag = f.bagType1()) f.attachTap(CustFloor::Tap::Packs, *bag);
            }
    } else {
        c.times = 0;
        c.timeEnder = 700;
        c.State = S::AskDressingRoom;
        m_.popupAdded(slot);
        if (guided())
            if (items* room1 = m_.roomProp(1, false)) {
                m_.pointArrow(*room1, 15, 0);
                f.attachTap(CustFloor::Tap::Rooms, *room1);
            }
    }
}

// ---- dressing rooms ---------------------------------------------------------------------------

void CustSteps::askDressingRoom(std::size_t slot) {
    DressCust& c = rec(slot);
    if (guided() || !patience(slot, kWaits[2])) return;
    m_.floor().playSound("KYA_F");
    m_.removeBubble(slot);
    c.walktimes = 0;
    c.State = S::withAngryFace;
    m_.changeCusts("custLeftAngry", slot);
}

void CustSteps::goingToDressCounter(std::size_t slot) {
    DressCust& c = rec(slot);
    c.walktimes = 0;
    const Order* head = m_.floor().headOrder();
    const int column = head ? head->column : -1;
    // Columns 24 to 26 become 5 to 7. Column 25 gives 6, which leads to stop 7, position 12 and
    // room 2.
    if (column >= 24 && column <= 26) {
        c.dressRoomNum = column - 19;
    } else {
        plat::trace("CustSteps: the order head is not a dressing room; room 1 is used");
        c.dressRoomNum = 5;
    }
    c.State = S::TimeChecking3;
}

void CustSteps::timeChecking3(std::size_t slot) {
    DressCust& c = rec(slot);
    if (++c.walktimes < 9) return;
    m_.removeBubble(slot);
    // The rack stand has to be given up before she arrives, because arriveRoom overwrites the
    // positionNum that names it.
    m_.clickAdd(slot);
    c.State = S::WalkStartToDressCounter;
    m_.goTo(slot, c.dressRoomNum + 1);
}

void CustSteps::dressTesting(std::size_t slot) {
    DressCust& c = rec(slot);
    if (++c.walktimes < 50) return;
    // With 2 dresses to try, the first try leaves 1, so that dress is hung up and another is asked
    // for; the second leaves 0, the hangers are cleared and she goes on to pay.
    c.dressTestNum -= 1;
    if (c.dressTestNum <= 0) {
        m_.dressReleasehanging(c);
        m_.showRoomOpen(c.positionNum - 10, true);
        m_.changeCusts("custRightIdle", slot);
        m_.figure(slot)->setVisible(false);
        // One more count reaches the 80 of askCashOrDress, so she is shown and asks to pay on the
        // next step instead of pausing again. The room stays marked as taken until timeChecking2
        // calls clickAdd.
        c.walktimes = 79;
        c.State = S::AskCashOrDress;
        return;
    }
    c.times = 0;
    c.timeEnder = 690;
    // popupAdded draws a further dress only in this state, and only in this state does it place
    // the bubble at the room.
    c.State = S::AskingNextDress;
    m_.dresshanging(c);
    m_.popupAdded(slot);
    if (guided())
        if (items* dress = m_.firstRackDress(c.dressNum)) {
            m_.pointArrow(*dress, 2, -80);
            m_.floor().attachTap(CustFloor::Tap::Dress, *dress);
        }
}

void CustSteps::askingNextDress(std::size_t slot) {
    if (!guided() && patience(slot, kWaits[3])) angerInRoom(slot);
}

void CustSteps::gotDress(std::size_t slot) {
    DressCust& c = rec(slot);
    m_.removeBubble(slot);
    // A wrong dress ends the visit just as lost patience does; the right one sends her back to
    // dressTesting for another 50 frames.
    if (c.dressNum != c.dressTook) {
        angerInRoom(slot);
        return;
    }
    m_.changeCusts("custRightIdle", slot);
    c.walktimes = 0;
    m_.figure(slot)->setVisible(false);
    c.State = S::DressTesting;
}

void CustSteps::withAngryFace(std::size_t slot) {
    DressCust& c = rec(slot);
    if (++c.walktimes < 30) return;
    // This frees a rack stand she was holding; a dressing room has already been freed in
    // angerInRoom.
    for (auto& d : m_.floor().rackDresses())
        if (d->posNum == c.positionNum - 1) d->fill = false;
    c.State = S::Going;
    m_.goTo(slot, kDoor);
}

// ---- the counter ------------------------------------------------------------------------------

void CustSteps::goingToCashCounter(std::size_t slot) {
    DressCust& c = rec(slot);
    c.walktimes = 0;
    c.State = S::TimeChecking2;
}

void CustSteps::timeChecking2(std::size_t slot) {
    DressCust& c = rec(slot);
    if (++c.walktimes < 10) return;
    // Her stand or room is freed while positionNum still names it; arriveCounter sets it to 1.
    m_.clickAdd(slot);
    m_.removeBubble(slot);
    c.State = S::WalkStartToCounter;
    m_.goTo(slot, kPaying);
}

void CustSteps::goingWithPacket(std::size_t slot) {
    DressCust& c = rec(slot);
    CustFloor& f = m_.floor();
    m_.removeBubble(slot);
    m_.payment(slot);
    if (guided()) {
        if (items* cash = f.cashPile()) {
            m_.pointArrow(*cash, 0, -20);
            f.attachTap(CustFloor::Tap::Cash, *cash);
        }
    }
    // walkLook gives the look with the bag only in HappyGoing, and the door hooks test for it too,
    // so the state is set before the new look and the route.
    c.State = S::HappyGoing;
    if (!guided()) m_.changeCusts(m_.walkLook(c, Facing::Up, false), slot);
    f.playSound("E_F");
    m_.goTo(slot, kDoor);
}
