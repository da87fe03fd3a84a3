/*
 * Runs the assistant through the head order in three phases, driven by heroActions once per played
 * frame: set out, walk, wait. Setting out picks the route and signals the customer who will come
 * along; arriving applies the effect of the target; waiting then pops the order so that the next
 * can start. The phases are told apart by startActions and walk, while the shared record carries
 * place, dress and escorted customer from one order to the next. The figure is replaced whenever
 * the pose changes, so lasting state belongs in the record and not in the figure.
 */
#include "objects/hero.h"

#include "AssetsManager.h"
#include "objects/CustSteps.h"
#include "objects/FigureAnchor.h"
#include "objects/HeroFloor.h"
#include "objects/OrderTarget.h"
#include "objects/heroAdd.h"
#include "objects/items.h"

namespace {

constexpr int kKindDress = 1, kKindRoom = 2, kKindCounter = 3, kKindCustomer = 4;
// The arrival frame already counts as 1, because heroActions falls through from walking to
// waiting, so the earliest pop comes nine frames after arrival.
constexpr int kWaitFrames = 10;
constexpr int kRoom1Column = 24;     // route column of T25, the assistant at room 1
constexpr int kRoomCodeOffset = 13;  // room column - 13 = location code 11..13
constexpr int kRoomNumOffset = 19;   // room column - 19 = the customer's dressRoomNum 5..7

bool isBag(int kind) { return kind >= 6 && kind <= 8; }

}  // namespace

hero::hero(HeroFloor& floor) : rec(std::make_shared<HeroRecord>()), floor_(floor) {
    speed = static_cast<float>(AssetsManager::convertWidth(4));
    heros = std::make_shared<heroAdd>("HeroLeftIdle", floor_.halted(), rec);
    heros->setTouchable(false);
    anchorAtFeet(*heros);
    const NodeList& nodes = floor_.floorNodes();
    if (!nodes.empty())  // T1
        heros->setPosition(nodes[0].x, nodes[0].y);
    if (plat::Sprite* layer = floor_.assistantLayer()) layer->addChild(heros);
    floor_.setAssistantRow(0);
}

void hero::heroActions() {
    if (!heros) return;
    // startActions stays true until waitAtTarget pops the order, which keeps the same head order
    // from being started again while it is served.
    if (floor_.headOrder() && !startActions && !walk) {
        startOrder();
        startActions = true;
    }
    if (walk) walkFrame();
    if (!walk && startActions) waitAtTarget();
}

void hero::startOrder() {
    const Order& o = *floor_.headOrder();
    // The row is where the last arrival left the assistant and the column is the order's target;
    // column 24 gives the destination name "T25".
    route.start(floor_.routeCell(floor_.assistantRow(), o.column), floor_.floorNodes(),
                "T" + std::to_string(o.column + 1));
    floor_.setAssistantNext(route.destNode);
    handOver(o.target, o.column);
    walk = true;
}

// Runs at departure, while positionNum still names the place being left, so the customer found is
// one standing where the assistant is now. When no customer there takes the event, custAds stays
// empty and the assistant walks alone.
void hero::handOver(const OrderTarget& q, int column) {
    const int kind = q.kind();
    auto escort = [&](const std::shared_ptr<DressCust>& c, DressEvent e) {
        // A set custAds makes waitAtTarget hold the order until customerReached is true, and makes
        // arriveAt skip the dress delivery.
        rec->custAds = c;
        CustSteps::raise(*c, e);
        c->checking = true;
    };
    items* counter = floor_.counterProp();
    if (kind == kKindDress && !q.prop->fill) {
        if (auto c = firstCustomer(rec->positionNum, DressEvent::LedToDress)) {
            escort(c, DressEvent::LedToDress);
            q.prop->fill = true;
        }
    } else if (kind == kKindRoom && !q.prop->fill) {
        if (auto c = firstCustomer(rec->positionNum, DressEvent::LedToRoom)) {
            // Column 25 gives room 2, so props 2 and 5 are both marked taken.
            const int room = column - kRoom1Column + 1;
            for (int i : {room, room + 3})
                if (items* p = floor_.room(i)) p->fill = true;
            escort(c, DressEvent::LedToRoom);
            rec->tookDress = true;
        }
    } else if ((kind == kKindCounter || isBag(kind)) && !(counter && counter->fill)) {
        // A missing counter prop counts as free here; only a filled one blocks the escort.
        if (auto c = firstCustomer(rec->positionNum, DressEvent::LedToCounter)) {
            escort(c, DressEvent::LedToCounter);
            if (kind == kKindCounter) q.prop->fill = true;
        }
    } else if (kind == kKindRoom && rec->positionNum >= 2 && rec->positionNum <= 7) {
        // The room is taken and the assistant comes from a rack stand (codes 2 to 7 are stands 1
        // to 6). The dress is shown in hand only if a customer in that room is ready for it:
        // column 25 looks for position 12.
        if (firstCustomer(column - kRoomCodeOffset, DressEvent::DressBrought)) rec->tookDress = true;
    }
}

void hero::walkFrame() {
    float x = heros->x();
    float y = heros->y();
    const WalkStep s = route.step(x, y, speed, floor_.floorNodes());
    heros->setPosition(x, y);
    s.eachWay([this](Facing way) { turn(way); });
    floor_.setAssistantNext(route.destNode);
    if (s.arrived) arrive();
}

void hero::turn(Facing way) {
    // Rebuilding only on a change of direction lets the walk clip play on instead of restarting
    // each frame.
    if (facing == way) return;
    changeheros(walkFigure(way));
    facing = way;
}

std::string hero::walkFigure(Facing way) const {
    const bool dress = heros && rec->tookDress;
    switch (way) {
    case Facing::Left: return dress ? "HeroLeftWalkWithBagDress" : "HeroLeftWalk";
    case Facing::Right: return dress ? "HeroRightWalkWithBagDress" : "HeroRightWalk";
    case Facing::Up: return dress ? "HeroBackWalkWithBagDress" : "HeroBackWalk";
    case Facing::Down: return "HeroFrontWalk";  // there is no figure with a dress facing down
    default: return {};
    }
}

std::string hero::stillFigure(Facing way) const {
    const bool dress = heros && rec->tookDress;
    switch (way) {
    case Facing::Left: return dress ? "HeroLeftIdleWithBagDress" : "HeroLeftIdle";
    case Facing::Right: return dress ? "HeroRightIdleWithBagDress" : "HeroRightIdle";
    case Facing::Up: return dress ? "HeroBackIdleWithBagDress" : "HeroBackIdle";
    case Facing::Down: return "HeroFrontIdle";
    default: return {};
    }
}

// Stores the row the next route starts from, then applies the target's effect. The order stays at
// the head of the queue until waitAtTarget pops it.
void hero::arrive() {
    const Order* o = floor_.headOrder();
    if (o) floor_.setAssistantRow(o->row);
    // With no direction kept, the first turn of the next walk builds a walking figure even if it
    // goes the same way as this one.
    facing = Facing::None;
    if (o) arriveAt(o->target, o->column);
    // Needed for the case where arriveAt builds no new figure; a rebuilt one starts at 0 anyway.
    heros->times = 0;
    walk = false;
}

// Updates positionNum for each kind of target, since the next handOver and firstCustomer search by
// it.
void hero::arriveAt(const OrderTarget& q, int column) {
    const int kind = q.kind();
    if (kind == kKindRoom) {
        changeheros("HeroFrontIdle");
        rec->positionNum = column - kRoomCodeOffset;
        // Only an assistant who came alone delivers a dress. An escort to a room also sets
        // tookDress, but then custAds is set and the flag is just cleared below.
        if (rec->tookDress && !rec->custAds) {
            for (const auto& c : floor_.customersPresent())
                if (c->dressRoomNum == column - kRoomNumOffset && CustSteps::takes(*c, DressEvent::DressBrought)) {
                    c->dressTook = rec->dressNum;
                    c->walktimes = 0;
                    CustSteps::raise(*c, DressEvent::DressBrought);
                    break;
                }
        }
        rec->dressNum = 0;
        rec->tookDress = false;
    } else if (kind == kKindDress) {
        // Stands 1 to 6 become positions 2 to 7, because position 1 is the counter.
        rec->positionNum = q.prop->posNum + 1;
        changeheros("HeroFrontIdle");
        // Remembered until the next arrival, where a room order may pass it to the customer as
        // dressTook.
        rec->dressNum = q.prop->dressNum;
        if (floor_.level() == 1 && !rec->custAds) floor_.pointAtRoom1();
    } else if (kind == kKindCustomer) {
        DressCust& c = *q.cust;
        rec->dressNum = 0;
        if (CustSteps::takes(c, DressEvent::OrderTaken)) {
            if (c.readingState != 0) floor_.showMagazine(c.readingState);
            if (c.custTime) c.custTime->removeFromParent();
            CustSteps::raise(c, DressEvent::OrderTaken);
            changeheros(c.seatNum == 3 ? "HeroRightIdle" : "HeroLeftIdle");
        } else {
            changeheros("HeroFrontIdle");
        }
        rec->positionNum = c.positionNum;
    } else if (kind == kKindCounter) {
        rec->positionNum = 1;
        rec->dressNum = 0;
        changeheros("HeroFrontIdle");
    } else if (isBag(kind)) {
        rec->positionNum = 1;
        if (auto c = firstCustomer(1, DressEvent::BagHanded)) {
            // Kinds 6, 7 and 8 become pack numbers 1, 2 and 3.
            c->packNum = kind - 5;
            CustSteps::raise(*c, DressEvent::BagHanded);
        }
        rec->dressNum = 0;
        changeheros("HeroFrontIdle");
    }
}

void hero::waitAtTarget() {
    heros->times += 1;
    // An escorted customer may be slower than the assistant, so the frame count alone does not end
    // the order.
    if (heros->times >= kWaitFrames && (!rec->custAds || rec->customerReached)) {
        floor_.popOrder();
        rec->customerReached = false;
        rec->custAds.reset();
        startActions = false;
    }
}

void hero::pausegames() {
    if (walk && facing != Facing::None) changeheros(stillFigure(facing));
}

void hero::unpausegames() {
    if (walk && facing != Facing::None) changeheros(walkFigure(facing));
}

// The new figure gets the same record, so a carried dress and the position survive the swap. The
// local pointer keeps the old figure alive until its place is copied and its animation released.
void hero::changeheros(const std::string& name) {
    std::shared_ptr<heroAdd> old = heros;
    auto next = std::make_shared<heroAdd>(name, floor_.halted(), rec);
    next->setTouchable(false);
    anchorAtFeet(*next);
    if (old) {
        next->setPosition(old->x(), old->y());
        AssetsManager::destroyAnimation(old->frameName);
        old->removeFromParent(true);
    }
    if (plat::Sprite* layer = floor_.assistantLayer()) layer->addChild(next);
    heros = next;
}

void hero::clearIntervals() {
    if (!heros) return;
    AssetsManager::destroyAnimation(heros->frameName);
    heros->removeFromParent(true);
    // An empty pointer makes later heroActions calls return at once.
    heros.reset();
}

// Customers are tried in the floor's list order; position and state must both match, so one at the
// right place in another state is passed over.
std::shared_ptr<DressCust> hero::firstCustomer(int positionNum, DressEvent e) const {
    for (const auto& c : floor_.customersPresent())
        if (c->positionNum == positionNum && CustSteps::takes(*c, e)) return c;
    return nullptr;
}
