/*
 * Moves the dress shop's customers from the door to a seat, the rack, the rooms, the counter and
 * out again. The crowd base class calls the overrides: addCust lets a customer in, stateStep
 * passes her waits to CustSteps, and checkingDestination changes her state where a walk ends. Her
 * record outlives her figure, which is rebuilt for a new look, so bubbles and tap handlers are
 * attached again afterwards. positionNum says where she is served: 1 counter, 2 to 7 rack stands,
 * 8 to 10 seats, 11 to 13 dressing rooms. Bubbles and freed places depend on State and
 * positionNum.
 */
#include "objects/CustMain.h"

#include <algorithm>
#include <array>

#include "AssetsManager.h"
#include "objects/BubbleSpot.h"
#include "objects/CustSteps.h"
#include "objects/DressPayment.h"
#include "objects/items.h"
#include "platform/app/Trace.h"
#include "platform/display/EventType.h"
#include "platform/display/Matrix.h"
#include "platform/display/TouchEvent.h"

namespace {

constexpr int kDoorNode = 21;  // T21, the door
constexpr float kDoorX = 370, kDoorY = 10;
constexpr float kBubbleScale = 0.8f;

// Decks of counts of dresses to try, by level.
struct TriesRow {
    // Inclusive bound. The rows must stay in rising order because triesOf takes the first one that
    // fits: level 4 still uses the first row, level 5 the second.
    int upToLevel;
    std::vector<int> tries;
};
const std::array<TriesRow, 3> kTries = {{
    {4, {0, 0, 1, 1, 1}},
    {10, {0, 1, 2, 0, 1, 1}},
    {25, {0, 1, 2, 3, 0, 1}},
}};

const std::vector<int>& triesOf(int level) {
    for (const TriesRow& r : kTries)
        if (level <= r.upToLevel) return r.tries;
    // Levels above the last bound, such as 26, go on using the last row.
    return kTries.back().tries;
}

// Seat -> the stop the customer sits on.
int seatStop(int seat) { return seat == 1 ? 24 : seat == 2 ? 23 : 22; }

float dw(float v) { return static_cast<float>(AssetsManager::convertWidth(v)); }
float dh(float v) { return static_cast<float>(AssetsManager::convertHeight(v)); }

// Width and height of a figure's picture in its own space (its first child).
std::pair<float, float> pictureSize(plat::DisplayObjectContainer& fig) {
    // A figure without a picture counts as zero wide, so a bubble at its right then starts from
    // the figure's own origin.
    if (fig.numChildren() == 0) return {0.f, 0.f};
    auto pic = fig.childAt(0);
    return {pic->width(), pic->height()};
}

// Only takes the picture off its parent. The shared pointer stays set, so the caller can put the
// same picture somewhere else or reset it. Null and parentless props are skipped.
void detach(const std::shared_ptr<items>& prop) {
    if (prop && prop->parent()) prop->removeFromParent();
}

}  // namespace

// CustSteps receives a manager that is still being built, which works because its constructor only
// stores the reference.
CustMain::CustMain(CustFloor& gameclip)
    : CustCrowd(gameclip), floor_(gameclip), steps_(std::make_unique<CustSteps>(*this)) {
    dressForSelect = floor_.rackTypes();
    seatArr = {1, 2, 3};
    floor_.shuffle(seatArr);
    customerArray = looksForLevel(level());
    floor_.shuffle(customerArray);
    custSpeed = dw(4);
}

// Defined here and not in the header, where CustSteps is only declared: unique_ptr needs the
// complete type to delete it.
CustMain::~CustMain() = default;

bool CustMain::upgradeBought(int n) const { return floor_.purchases()[DressPayment::upgradeFlag(n)]; }

// ---- one frame -------------------------------------------------------------------------------

void CustMain::stateStep(std::size_t slot) { steps_->step(slot); }

void CustMain::addCust() {
    auto rec = std::make_shared<DressCust>();
    const int look = takeLook();
    enterAt(rec, look, kDoorNode - 1);
    DressCust& c = *rec;
    c.State = DressState::Enter;
    c.seatNum = takeSeat();
    c.custNum = look;
    floor_.shuffle(customerArray);
    c.packNum = 0;
    c.dressRoomNum = 0;
    c.nums = 4;
    c.reading = false;
    c.iconName.reset();
    c.dressItem.reset();
    c.custTime.reset();
    c.dressNum = 0;
    c.dressTestNum = 0;
    c.positionNum = 0;
    // Her own copy of the rack's types. Her wishes are struck from it as she makes them, and
    // popupAdded fills it again when it runs out.
    c.dressAr = floor_.rackTypes();
    // The new customer is taken to be in the last slot, so enterAt has to come before this line,
    // and so does the seat.
    goTo(arrayCust.size() - 1, seatStop(c.seatNum));
}

// ---- routes and walking -----------------------------------------------------------------------

void CustMain::goTo(std::size_t slot, int stopNumber) {
    DressCust& c = *arrayCust[slot].rec;
    // Stops are numbered from 1 while route rows and columns count from 0, so stop 21 gives 20 for
    // both. Set the customer's state before calling goTo, because the door hooks of the route look
    // at it.
    c.destPoint = stopNumber - 1;
    c.arrayDest = stopNumber - 1;
    c.checking = true;
    checkNodes(slot);
}

void CustMain::routeStarted(std::size_t slot, const std::string& first) {
    // When the door itself is the first node of the way out, it has to open at once; the usual cue
    // is the approach through D22 in waypointReached.
    if (rec(slot).State == DressState::HappyGoing && first == "T21") showDoor(true);
}

void CustMain::waypointReached(std::size_t slot, const std::string& next) {
    const DressState st = rec(slot).State;
    // The door opens while she is still on her way to D22, and leave closes it when her walk ends.
    if ((st == DressState::Going || st == DressState::HappyGoing) && next == "D22") showDoor(true);
    floor_.sortFigures();
}

std::string CustMain::walkLook(const DressCust& c, Facing way, bool still) const {
    switch (way) {
    case Facing::Left: return still ? "custLeftIdle" : "custLeftWalk";
    case Facing::Right: return still ? "custRightIdle" : "custRightWalk";
    case Facing::Down: return still ? "custFrontIdle" : "custFrontWalk";
    default: break;  // up the screen
    }
    if (c.State == DressState::HappyGoing) {
        // Bag codes 1 to 3 go with upgrades 6 to 8, so code 2 looks at upgrade 7. Another code
        // gets the plain bag look. Only the view from behind shows the bag; the other directions
        // return before this point.
        const bool better = c.packNum >= 1 && c.packNum <= 3 && upgradeBought(5 + c.packNum);
        if (still) return better ? "custWalkWithPack2" : "custWalkWithPack1";
        return better ? "custWalkWithPackNew" : "custWalkWithPack";
    }
    return still ? "custBackWalk1" : "custBackWalk";
}

// ---- arrivals ---------------------------------------------------------------------------------

void CustMain::checkingDestination(std::size_t slot) {
    using S = DressState;
    using Arrival = void (CustMain::*)(std::size_t);
    static constexpr struct {
        S state;
        Arrival arrive;
    } kArrivals[] = {
        {S::Enter, &CustMain::arriveSeat},
        {S::Askorder, &CustMain::setUpSeated},
        {S::WalkStartToDress, &CustMain::arriveStand},
        {S::WalkStartToCounter, &CustMain::arriveCounter},
        {S::WalkStartToDressCounter, &CustMain::arriveRoom},
        {S::Going, &CustMain::leave},
        {S::HappyGoing, &CustMain::leave},
    };
    // The state is read once, before a handler changes it, so one arrival runs one handler:
    // arriveSeat sets Askorder, and setUpSeated waits for the next arrival. An arrival in a state
    // without a row does nothing.
    const S state = rec(slot).State;
    for (const auto& a : kArrivals)
        if (a.state == state) {
            (this->*a.arrive)(slot);
            return;
        }
}

void CustMain::arriveSeat(std::size_t slot) {
    // changeCusts turns walk on again, and that brings the second arrival on the seat which
    // setUpSeated needs. It also replaces the figure, so the arrow is pointed at the new one only
    // afterwards.
    changeCusts("custSitHappy", slot);
    if (guided()) pointArrow(*arrayCust[slot].figure, 0, -80);
    arrayCust[slot].rec->State = DressState::Askorder;
}

int CustMain::dressTries() {
    if (guided()) return floor_.levelCount() == 0 ? 0 : 2;
    if (dressChoice.empty()) {
        // A new deck is dealt only when the old one is used up, so the mix is exact over a whole
        // deck. At level 7 the six draws of a deck give two 0s, three 1s and one 2, in shuffled
        // order.
        dressChoice = triesOf(level());
        floor_.shuffle(dressChoice);
    }
    const int n = dressChoice.front();
    dressChoice.erase(dressChoice.begin());
    return n;
}

// Runs one frame after the customer sat down: the rebuilt figure walks onto its seat again.
void CustMain::setUpSeated(std::size_t slot) {
    DressCust& c = *arrayCust[slot].rec;
    // clickCusts queues these two numbers as the column and row of her order, so they have to be
    // in place before the tap is attached. Seat 1 uses 4; seats 2 and 3 share 3.
    c.nodeArr = c.seatNum == 1 ? std::vector<int>{4, 4} : std::vector<int>{3, 3};
    c.dressTestNum = dressTries();
    // Seats 1 to 3 become codes 8 to 10. CustSteps compares the code with the assistant's position
    // to see whether she is being served.
    c.positionNum = 7 + c.seatNum;
    attachTap(slot);
    c.times = 0;
    c.timeNum = 1;
    c.timeEnder = 1250;
    setIcon(slot);
    c.State = DressState::sitWait;
}

void CustMain::arriveStand(std::size_t slot) {
    DressCust& c = *arrayCust[slot].rec;
    floor_.reportCustomerReached();
    c.walktimes = 0;
    // The seat becomes free only here, when she has reached the rack, and not when she gets up.
    backToSeats(c.seatNum);
    // dressNum is the dress she wished for, dressTook the one on the order that sent her here. If
    // they match, the stand is marked as taken: position 4 sets fill on the dress with posNum 3,
    // and clickAdd clears it later by the same sum. If not, she turns angry and takes no stand.
    if (c.dressNum == c.dressTook) {
        for (auto& d : floor_.rackDresses())
            if (d->posNum == c.positionNum - 1) d->fill = true;
        c.walk = false;
        changeCusts("custSelection", slot);
        c.State = DressState::SelectingDress;
    } else {
        changeCusts("custLeftAngry", slot);
        floor_.playSound("KYA_F");
        c.State = DressState::withAngryFace;
    }
}

void CustMain::arriveCounter(std::size_t slot) {
    DressCust& c = *arrayCust[slot].rec;
    floor_.reportCustomerReached();
    c.positionNum = 1;
    if (items* counter = floor_.counterProp()) counter->fill = true;
    // The state has to be set before popupAdded, which chooses the picture by it; AskingPack is
    // what makes it draw a bag.
    c.State = DressState::AskingPack;
    changeCusts("custRightHappy", slot);
    popupAdded(slot);
    if (guided())
        if (items* bag = floor_.bagType1()) {
            pointArrow(*bag, 0, -20);
            floor_.attachTap(CustFloor::Tap::Packs, *bag);
        }
}

void CustMain::arriveRoom(std::size_t slot) {
    DressCust& c = *arrayCust[slot].rec;
    floor_.reportCustomerReached();
    arrayCust[slot].figure->setVisible(false);
    const int room = c.dressRoomNum - 4;
    showRoomOpen(room, false);
    // Both pictures of the room are marked, since either may be the one shown. clickAdd clears
    // both when she gives the room up.
    if (items* p = roomProp(room, false)) p->fill = true;
    if (items* p = roomProp(room, true)) p->fill = true;
    c.positionNum = 6 + c.dressRoomNum;
    c.walktimes = 0;
    c.State = DressState::DressTesting;
}

void CustMain::leave(std::size_t slot) {
    showDoor(false);
    CustSlot<DressCust>& s = arrayCust[slot];
    if (s.figure) {
        s.figure->removeEventListeners(plat::EventType::Touch);
        s.figure->removeFromParent(true);
    }
    // The slot is emptied but stays in the list, so the slot numbers of the other customers do not
    // shift. An order that still names her keeps the record alive through its shared pointer.
    s.clear();
}

// ---- looks ------------------------------------------------------------------------------------

void CustMain::changeCusts(const std::string& look, std::size_t slot) {
    CustSlot<DressCust>& s = arrayCust[slot];
    DressCust& c = *s.rec;
    // The pictures attached to the old figure stay with the record, not with the figure.
    for (auto* p : {&c.iconName, &c.dressItem, &c.custTime})
        if (*p && (*p)->parent() == s.figure.get()) (*p)->removeFromParent();
    // The slot's figure is replaced here, so a pointer to the old one must not be used after this
    // call. The bubble pictures taken off above stay out of sight until attachBubble or setIcon
    // places them; a bubble on the back layer is left where it is.
    custAdding& fig = refigure(slot, look, floor_.figureLayer());
    fig.setScaleY(1);
    // Looking a dress over, she holds the one the assistant let her take.
    if (look == "custSelection") fig.holdDress(c.dressTook);
    c.walk = true;
}

void CustMain::attachTap(std::size_t slot) {
    custAdding* fig = figure(slot);
    // Calling this again on the same figure adds no second handler, which would queue her order
    // twice for one tap.
    if (!fig || fig->hasEventListener(plat::EventType::Touch)) return;
    fig->addEventListener(plat::EventType::Touch, [this](plat::Event& e) { clickCusts(e); });
}

void CustMain::clickCusts(plat::Event& event) {
    auto* te = dynamic_cast<plat::TouchEvent*>(&event);
    if (!te) return;
    for (std::size_t i = 0; i < arrayCust.size(); ++i) {
        CustSlot<DressCust>& s = arrayCust[i];
        // All figures share this handler, so the touched one is found by asking for a touch on
        // each in turn. Only the start of a touch counts, and the first match ends the search, so
        // one touch queues at most one customer.
        if (s.empty() || !s.figure || !te->getTouch(s.figure.get(), plat::TouchPhase::Began)) continue;
        floor_.playSound("BEEP1B");
        if (guided()) {
            s.figure->removeEventListeners(plat::EventType::Touch);
            if (items* arrow = floor_.tutorialArrow()) arrow->setVisible(false);
        }
        const auto col = s.rec->node(0), row = s.rec->node(1);
        if (col && row) floor_.queueCustomer(*col, *row, s.rec);
        return;
    }
}

// ---- door, arrow, rooms, seats ----------------------------------------------------------------

void CustMain::showDoor(bool open) {
    std::shared_ptr<items>& door = floor_.doorProp();
    auto next = std::make_shared<items>(open ? "doorOpen" : "doorClosed");
    next->setX(dw(kDoorX));
    next->setY(dh(kDoorY));
    plat::Sprite& bg = floor_.backLayer();
    // The index is taken before the old door goes, so that the new one keeps its depth. With the
    // door at index 5 of six children, five remain after the removal and the new door goes in at 5
    // again. Without an old door on this layer it goes on top.
    int index = door && door->parent() == &bg ? bg.childIndex(door.get()) : bg.numChildren();
    if (door) door->removeFromParent();
    bg.addChildAt(next, std::min(index, bg.numChildren()));
    door = next;
    floor_.keepProp(next);
    if (open) floor_.playSound("door1");
}

items* CustMain::firstRackDress(int dressType) {
    for (auto& d : floor_.rackDresses())
        if (d->dressNum == dressType) return d.get();
    return nullptr;
}

items* CustMain::roomProp(int room, bool occupied) {
    if (room < 1 || room > 3) return nullptr;
    // The occupied pictures follow the free ones, so room 2 is prop 2 when free and prop 5 when
    // occupied.
    return floor_.room(occupied ? room + 3 : room);
}

void CustMain::showRoomOpen(int room, bool open) {
    if (items* p = roomProp(room, false)) p->setVisible(open);
    if (items* p = roomProp(room, true)) p->setVisible(!open);
}

void CustMain::backToSeats(int seat) {
    // A seat that is already in the list is not added again; a duplicate would let two customers
    // be sent to the same seat.
    if (seat >= 1 && seat <= 3 && std::find(seatArr.begin(), seatArr.end(), seat) == seatArr.end())
        seatArr.push_back(seat);
}

// ---- bubbles ----------------------------------------------------------------------------------

void CustMain::removeBubble(std::size_t slot) {
    DressCust& c = *arrayCust[slot].rec;
    detach(c.iconName);
    detach(c.dressItem);
    detach(c.custTime);
    c.iconName.reset();
    c.dressItem.reset();
    c.custTime.reset();
}

// A bubble's pictures laid out from the bubble's top left corner: the bubble (mirrored when it
// stands at her left, so that its tail points at her), what she wishes in its middle, the patience
// icon at its top right (a lone icon at the corner itself). None of them takes a tap: a tap there
// reaches the prop below, or the customer where her body is.
void CustMain::placeBubble(DressCust& c, plat::DisplayObjectContainer& into, plat::Point at, bool mirrored) {
    const auto put = [&into](const std::shared_ptr<items>& p, float x, float y) {
        // The picture may still hang on an earlier parent, from the last placing or the back
        // layer, so it is taken off before it is added here.
        detach(p);
        p->setTouchable(false);
        p->setX(x);
        p->setY(y);
        into.addChild(p);
    };
    const plat::Rect b = bubbleOutline(c);
    if (c.iconName) {
        // A negative scale draws the bubble leftwards from its x, so x moves to the right edge: a
        // bubble 40 wide wanted at 10 is put at 50 and covers 50 back to 10.
        put(c.iconName, mirrored ? at.x + b.width : at.x, at.y);
        c.iconName->setScaleX(mirrored ? -kBubbleScale : kBubbleScale);
    }
    if (c.dressItem)
        put(c.dressItem, at.x + (b.width - c.dressItem->width()) / 2, at.y + (b.height - c.dressItem->height()) / 2);
    if (c.custTime) put(c.custTime, c.iconName ? at.x + b.width - dw(4) : at.x, c.iconName ? at.y - dh(6) : at.y);
}

// The bubble's own size (at its scale), or a stand-in size when she shows a lone icon.
plat::Rect CustMain::bubbleOutline(DressCust& c) {
    if (!c.iconName) return {0, 0, dw(32), dh(32)};
    // Setting the scale first also undoes an earlier mirroring and makes the measured size the one
    // that will be shown.
    c.iconName->setScale(kBubbleScale);
    return {0, 0, c.iconName->width(), c.iconName->height()};
}

// Everything the bubble and its icon cover, from the bubble's top left corner.
plat::Rect CustMain::bubbleArea(DressCust& c) {
    const plat::Rect b = bubbleOutline(c);
    plat::Rect area = c.iconName ? b : plat::Rect{};
    if (c.custTime) {
        // These offsets must match those in placeBubble, or the tested area is not the one drawn.
        // Taking the offsets as 4 and 6, a 40 by 40 bubble with a 12 by 12 icon puts the icon at
        // 36, -6, and the whole area becomes 48 wide and 46 high, starting at y -6.
        const plat::Rect icon{c.iconName ? b.width - dw(4) : 0, c.iconName ? -dh(6) : 0, c.custTime->width(),
                              c.custTime->height()};
        if (!c.iconName) return icon;
        const float x = std::min(area.x, icon.x), y = std::min(area.y, icon.y);
        area = {x, y, std::max(area.right(), icon.right()) - x, std::max(area.bottom(), icon.bottom()) - y};
    }
    return area;
}

// Where the bubble may stand, best first, as the bubble's top left corner in the figure's space
// (`w` the figure's picture width): above her head to the right, beside her head to the right a
// little lower step by step (the assistant stands at her left), then the same on her left.
std::vector<plat::Point> CustMain::bubbleSpots(const DressCust& c, float w, const plat::Rect& area) {
    const float above = c.iconName ? -dh(40) : -dh(18);
    // These shift the corner so that the covered area, not the bubble alone, touches the figure.
    // With an area from 0, -6 that is 48 wide and a picture 30 wide, right is 30, left is -48 and
    // head is 6. The list must keep its right half before its left half, as attachBubble mirrors
    // by index.
    const float right = w - area.x, left = -area.right(), head = -area.y;
    return {
        {w * 0.5f, above},
        {right, head},
        {right, head + dh(12)},
        {right, head + dh(24)},
        {w * 0.5f - area.right(), above},
        {left, head},
        {left, head + dh(12)},
        {left, head + dh(24)},
    };
}

// The bubble takes the first of its spots that hides no prop the player taps to serve (a room,
// the counter, a bag, the cash pile's place, a rack dress, a magazine), each spot moved onto the
// screen if it stuck out. A bubble at her left is mirrored.
void CustMain::attachBubble(std::size_t slot) {
    CustSlot<DressCust>& s = arrayCust[slot];
    DressCust& c = *s.rec;
    const plat::Rect area = bubbleArea(c);
    const std::vector<plat::Point> spots = bubbleSpots(c, pictureSize(*s.figure).first, area);
    // Spots are compared in stage space, where the props' areas are measured, and the corner is
    // then turned back into figure space because the bubble becomes a child of the figure.
    const plat::Matrix toStage = s.figure->transformationMatrixTo(nullptr);
    const plat::Matrix toFigure = toStage.inverted();
    const plat::Rect screen{0, 0, dw(480), dh(320)};
    std::vector<plat::Point> origins;
    std::vector<plat::Rect> candidates;
    for (const plat::Point& p : spots) {
        plat::Rect r = toStage.transformRect({p.x + area.x, p.y + area.y, area.width, area.height});
        const plat::Point move = BubbleSpot::intoScreen(r, screen);
        r.x += move.x;
        r.y += move.y;
        const plat::Point o = toStage.transform(p);
        // The move that brought the area onto the screen is added to the corner too, so the bubble
        // is drawn where its area was tested.
        origins.push_back(toFigure.transform({o.x + move.x, o.y + move.y}));
        candidates.push_back(r);
    }
    const std::size_t spot = BubbleSpot::pick(candidates, servingPropAreas());
    // Indexes 4 to 7 of the eight spots are those at her left, so they are the mirrored ones.
    placeBubble(c, *s.figure, origins[spot], spot >= spots.size() / 2);
}

// The stage areas of the shown serving props, and of the cash pile's place even while it is hidden.
std::vector<plat::Rect> CustMain::servingPropAreas() {
    std::vector<plat::Rect> areas;
    // The pile appears only when payment shows it, and by then another customer's bubble may
    // already be standing, so its place is kept free beforehand. The list must not hold null
    // pointers.
    for (items* p : floor_.servingProps())
        if (p->visible() || p == floor_.cashPile()) areas.push_back(p->bounds(nullptr));
    return areas;
}

// The next-dress bubble stands on the back layer at the room, the customer being hidden inside.
void CustMain::putBubbleAtRoom(std::size_t slot) {
    DressCust& c = *arrayCust[slot].rec;
    // Room codes 11 to 13 give rooms 1 to 3. For another code roomProp returns null and no bubble
    // is placed.
    const int room = c.positionNum - 10;
    items* at = roomProp(room, true);
    if (!at) return;
    placeBubble(c, floor_.backLayer(), {at->x() + (room == 3 ? dw(10) : 0), at->y()}, false);
}

void CustMain::setIcon(std::size_t slot) {
    DressCust& c = *arrayCust[slot].rec;
    detach(c.custTime);
    // popupAdded starts timeNum at 0, and no picture is asked for with 0, hence the lower bound of
    // 1. The key has room for one digit, which is enough: the seated wait starts at 1 and adds one
    // every 200 frames, so it reaches 7 before 1240.
    c.custTime = std::make_shared<items>("time_000" + std::to_string(std::max(1, c.timeNum)));
    if (c.State == DressState::AskingNextDress)
        putBubbleAtRoom(slot);
    else
        attachBubble(slot);
}

void CustMain::popupAdded(std::size_t slot) {
    DressCust& c = *arrayCust[slot].rec;
    auto picture = [this](const std::string& key, int upgrade, const std::string& better) {
        return std::make_shared<items>(upgrade && upgradeBought(upgrade) ? better : key);
    };
    detach(c.iconName);
    detach(c.dressItem);
    detach(c.custTime);
    c.iconName = std::make_shared<items>("popup");
    c.custTime.reset();
    if (c.State != DressState::AskingNextDress) {
        floor_.playSound("pressbtn");
        floor_.playSound("pressbtn");
    }
    if (c.State == DressState::AskCashCounter) {
        c.dressItem = std::make_shared<items>("choice8");
    } else if (c.State == DressState::AskDressingRoom) {
        c.dressItem = picture("choice7", 13, "choice71");
        c.custTime = std::make_shared<items>("time_0001");
        c.timeNum = 0;
    } else if (c.State == DressState::AskingPack) {
        std::vector<int>& bags = floor_.bagKinds();
        // front() on an empty list would be undefined, so a kind is put in first. The chosen bag
        // is not removed, so the next customer may ask for the same one.
        if (bags.empty()) bags.push_back(9);
        floor_.shuffle(bags);
        c.packNum = bags.front();
        static const std::array<const char*, 3> plain = {"choice9", "choice10", "choice11"};
        static const std::array<const char*, 3> better = {"choice91", "choice101", "choice111"};
        // Kind 10 gives index 1: choice10, or choice101 once upgrade 7 is bought. Kinds outside 9
        // to 11 are drawn as the nearest of the three.
        const int i = std::clamp(c.packNum - 9, 0, 2);
        c.dressItem = picture(plain[i], 6 + i, better[i]);
    } else if (c.State == DressState::AskingNextDress) {
        if (c.dressAr.empty()) {
            plat::trace("CustMain: a customer ran out of further dresses; the rack is drawn again");
            c.dressAr = floor_.rackTypes();
            if (c.dressAr.empty()) c.dressAr.push_back(1);
        }
        floor_.shuffle(c.dressAr);
        c.dressNum = c.dressAr.front();
        c.dressAr.erase(c.dressAr.begin());
        c.dressItem = std::make_shared<items>("choice" + std::to_string(c.dressNum));
        c.custTime = std::make_shared<items>("time_0001");
        c.timeNum = 0;
        // This branch returns early because attachBubble would hang the bubble on her figure,
        // which is hidden while she is in the room.
        putBubbleAtRoom(slot);
        return;
    } else {
        // First wishes come from one deck shared by the customers, so they vary until it runs out.
        // The type is also struck from her own list, so that her next wish in the room is a
        // different one.
        if (dressForSelect.empty()) dressForSelect = floor_.rackTypes();
        if (dressForSelect.empty()) dressForSelect.push_back(1);
        floor_.shuffle(dressForSelect);
        c.dressNum = dressForSelect.front();
        dressForSelect.erase(dressForSelect.begin());
        std::erase(c.dressAr, c.dressNum);
        c.dressItem = std::make_shared<items>("choice" + std::to_string(c.dressNum));
        c.custTime = std::make_shared<items>("time_0001");
        c.timeNum = 0;
    }
    attachBubble(slot);
}

// ---- held places, hangers, payment ------------------------------------------------------------

void CustMain::clickAdd(std::size_t slot) {
    const DressCust& c = *arrayCust[slot].rec;
    if (c.positionNum >= 2 && c.positionNum <= 7) {
        for (auto& d : floor_.rackDresses())
            if (d->posNum == c.positionNum - 1) d->fill = false;
    } else if (c.positionNum >= 11 && c.positionNum <= 13 && c.State != DressState::TimeChecking3) {
        const int room = c.dressRoomNum - 4;
        if (items* p = roomProp(room, false)) p->fill = false;
        if (items* p = roomProp(room, true)) p->fill = false;
    }
}

void CustMain::replaceHanger(int room, int hangerSlot, bool withDress) {
    std::shared_ptr<items>& h = floor_.hanger(room, hangerSlot);
    auto next = std::make_shared<items>(floor_.hangerKey(withDress));
    next->fill = withDress;
    next->setTouchable(false);  // a tap on a hanger reaches its room
    plat::Sprite& bg = floor_.backLayer();
    int index = bg.numChildren();
    if (h) {
        next->setX(h->x());
        next->setY(h->y());
        // The new hanger takes over the old one's place and depth. The old position has to be read
        // before h is overwritten below.
        if (h->parent() == &bg) index = bg.childIndex(h.get());
        h->removeFromParent();
    }
    bg.addChildAt(next, std::min(index, bg.numChildren()));
    h = next;
    floor_.keepProp(next);
}

void CustMain::dresshanging(const DressCust& c) {
    const int room = c.positionNum - 10;
    if (room < 1 || room > 3) return;
    for (int k = 1; k <= 3; ++k) {
        std::shared_ptr<items>& h = floor_.hanger(room, k);
        // The first hanger that is missing or bare takes the dress; when all three hold one,
        // nothing changes.
        if (!h || !h->fill) {
            replaceHanger(room, k, true);
            return;
        }
    }
}

void CustMain::dressReleasehanging(const DressCust& c) {
    const int room = c.positionNum - 10;
    if (room < 1 || room > 3) return;
    for (int k = 1; k <= 3; ++k) {
        std::shared_ptr<items>& h = floor_.hanger(room, k);
        if (h && h->fill) replaceHanger(room, k, false);
    }
}

void CustMain::payment(std::size_t slot) {
    DressCust& c = *arrayCust[slot].rec;
    // The cap is written back into the record, so the wait that lowers the pay never counts for
    // more than kWaitCap. packNum and dressNum must still hold her last bag and dress here.
    c.waitingTime = std::min(c.waitingTime, DressPayment::kWaitCap);
    floor_.earn(DressPayment::amount(c.dressNum, c.packNum, c.waitingTime, level(), floor_.purchases()));
    if (items* cash = floor_.cashPile()) cash->setVisible(true);
}
