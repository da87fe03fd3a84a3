#include "objects/hero.h"

#include "AssetsManager.h"
#include "objects/CustSteps.h"
#include "objects/FigureAnchor.h"
#include "objects/HeroFloor.h"
#include "objects/OrderTarget.h"
#include "objects/heroAdd.h"
#include "objects/items.h"

namespace {

constexpr int kLeft = 1, kRight = 2, kUp = 3, kDown = 4;
constexpr int kKindDress = 1, kKindRoom = 2, kKindCounter = 3, kKindCustomer = 4;
constexpr int kWaitFrames = 10;
constexpr int kRoom1Column = 24;     // route column of T25, the assistant at room 1
constexpr int kRoomCodeOffset = 13;  // room column - 13 = location code 11..13
constexpr int kRoomNumOffset = 19;   // room column - 19 = the customer's dressRoomNum 5..7

bool isBag(int kind) { return kind >= 6 && kind <= 8; }

}  // namespace

hero::hero(HeroFloor& floor) : floor_(floor) {
    speed = static_cast<float>(AssetsManager::convertWidth(4));
    heros = std::make_shared<heroAdd>("HeroLeftIdle", floor_.halted());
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
    if (floor_.headOrder() && !startActions && !walk) {
        startOrder();
        startActions = true;
    }
    if (walk) walkFrame();
    if (!walk && startActions) waitAtTarget();
}

void hero::startOrder() {
    const Order& o = *floor_.headOrder();
    route.start(floor_.routeCell(floor_.assistantRow(), o.column), floor_.floorNodes(),
                "T" + std::to_string(o.column + 1));
    floor_.setAssistantNext(route.destNode);
    handOver(o.target, o.column);
    walk = true;
}

void hero::handOver(const OrderTarget& q, int column) {
    const int kind = q.kind();
    auto escort = [&](const std::shared_ptr<DressCust>& c, DressEvent e) {
        heros->custAds = c;
        CustSteps::raise(*c, e);
        c->checking = true;
    };
    items* counter = floor_.counterProp();
    if (kind == kKindDress && !q.prop->fill) {
        if (auto c = firstCustomer(heros->positionNum, DressEvent::LedToDress)) {
            escort(c, DressEvent::LedToDress);
            q.prop->fill = true;
        }
    } else if (kind == kKindRoom && !q.prop->fill) {
        if (auto c = firstCustomer(heros->positionNum, DressEvent::LedToRoom)) {
            const int room = column - kRoom1Column + 1;
            for (int i : {room, room + 3})
                if (items* p = floor_.room(i)) p->fill = true;
            escort(c, DressEvent::LedToRoom);
            heros->tookDress = true;
        }
    } else if ((kind == kKindCounter || isBag(kind)) && !(counter && counter->fill)) {
        if (auto c = firstCustomer(heros->positionNum, DressEvent::LedToCounter)) {
            escort(c, DressEvent::LedToCounter);
            if (kind == kKindCounter) q.prop->fill = true;
        }
    } else if (kind == kKindRoom && heros->positionNum >= 2 && heros->positionNum <= 7) {
        if (firstCustomer(column - kRoomCodeOffset, DressEvent::DressBrought)) heros->tookDress = true;
    }
}

void hero::walkFrame() {
    float x = heros->x();
    float y = heros->y();
    const WalkStep s = route.step(x, y, speed, floor_.floorNodes());
    heros->setPosition(x, y);
    if (s.left) turn(kLeft);
    if (s.right) turn(kRight);
    if (s.up) turn(kUp);
    if (s.down) turn(kDown);
    floor_.setAssistantNext(route.destNode);
    if (s.arrived) arrive();
}

void hero::turn(int dir) {
    if (direction() == dir) return;
    changeheros(walkFigure(dir));
    setDirection(dir);
}

std::string hero::walkFigure(int dir) const {
    const bool dress = heros && heros->tookDress;
    switch (dir) {
    case kLeft: return dress ? "HeroLeftWalkWithBagDress" : "HeroLeftWalk";
    case kRight: return dress ? "HeroRightWalkWithBagDress" : "HeroRightWalk";
    case kUp: return dress ? "HeroBackWalkWithBagDress" : "HeroBackWalk";
    case kDown: return "HeroFrontWalk";  // there is no figure with a dress facing down
    default: return {};
    }
}

std::string hero::stillFigure(int dir) const {
    const bool dress = heros && heros->tookDress;
    switch (dir) {
    case kLeft: return dress ? "HeroLeftIdleWithBagDress" : "HeroLeftIdle";
    case kRight: return dress ? "HeroRightIdleWithBagDress" : "HeroRightIdle";
    case kUp: return dress ? "HeroBackIdleWithBagDress" : "HeroBackIdle";
    case kDown: return "HeroFrontIdle";
    default: return {};
    }
}

int hero::direction() const { return walkItem1 ? kLeft : walkItem2 ? kRight : walkItem3 ? kUp : walkItem4 ? kDown : 0; }

void hero::setDirection(int dir) {
    walkItem1 = dir == kLeft;
    walkItem2 = dir == kRight;
    walkItem3 = dir == kUp;
    walkItem4 = dir == kDown;
}

void hero::arrive() {
    const Order* o = floor_.headOrder();
    if (o) floor_.setAssistantRow(o->row);
    setDirection(0);
    if (o) arriveAt(o->target, o->column);
    heros->times = 0;
    walk = false;
}

void hero::arriveAt(const OrderTarget& q, int column) {
    const int kind = q.kind();
    if (kind == kKindRoom) {
        changeheros("HeroFrontIdle");
        heros->positionNum = column - kRoomCodeOffset;
        if (heros->tookDress && !heros->custAds) {
            for (const auto& c : floor_.customersPresent())
                if (c->dressRoomNum == column - kRoomNumOffset && CustSteps::takes(*c, DressEvent::DressBrought)) {
                    c->dressTook = heros->dressNum;
                    c->walktimes = 0;
                    CustSteps::raise(*c, DressEvent::DressBrought);
                    break;
                }
        }
        heros->dressNum = 0;
        heros->tookDress = false;
    } else if (kind == kKindDress) {
        heros->positionNum = q.prop->posNum + 1;
        changeheros("HeroFrontIdle");
        heros->dressNum = q.prop->dressNum;
        if (floor_.level() == 1 && !heros->custAds) floor_.pointAtRoom1();
    } else if (kind == kKindCustomer) {
        DressCust& c = *q.cust;
        heros->dressNum = 0;
        if (CustSteps::takes(c, DressEvent::OrderTaken)) {
            if (c.readingState != 0) floor_.showMagazine(c.readingState);
            if (c.custTime) c.custTime->removeFromParent();
            CustSteps::raise(c, DressEvent::OrderTaken);
            changeheros(c.seatNum == 3 ? "HeroRightIdle" : "HeroLeftIdle");
        } else {
            changeheros("HeroFrontIdle");
        }
        heros->positionNum = c.positionNum;
    } else if (kind == kKindCounter) {
        heros->positionNum = 1;
        heros->dressNum = 0;
        changeheros("HeroFrontIdle");
    } else if (isBag(kind)) {
        heros->positionNum = 1;
        if (auto c = firstCustomer(1, DressEvent::BagHanded)) {
            c->packNum = kind - 5;
            CustSteps::raise(*c, DressEvent::BagHanded);
        }
        heros->dressNum = 0;
        changeheros("HeroFrontIdle");
    }
}

void hero::waitAtTarget() {
    heros->times += 1;
    if (heros->times >= kWaitFrames && (!heros->custAds || heros->customerReached)) {
        floor_.popOrder();
        heros->customerReached = false;
        heros->custAds.reset();
        startActions = false;
    }
}

void hero::pausegames() {
    if (walk && direction() != 0) changeheros(stillFigure(direction()));
}

void hero::unpausegames() {
    if (walk && direction() != 0) changeheros(walkFigure(direction()));
}

void hero::changeheros(const std::string& name) {
    std::shared_ptr<heroAdd> old = heros;
    auto next = std::make_shared<heroAdd>(name, floor_.halted());
    next->setTouchable(false);
    anchorAtFeet(*next);
    if (old) {
        next->setPosition(old->x(), old->y());
        next->custAds = old->custAds;
        next->positionNum = old->positionNum;
        next->tookDress = old->tookDress;
        next->dressNum = old->dressNum;
        next->customerReached = old->customerReached;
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
    heros.reset();
}

std::shared_ptr<DressCust> hero::firstCustomer(int positionNum, DressEvent e) const {
    for (const auto& c : floor_.customersPresent())
        if (c->positionNum == positionNum && CustSteps::takes(*c, e)) return c;
    return nullptr;
}
