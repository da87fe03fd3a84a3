// The customer steps both shops share: the slot list, arrivals through the door, the seat and look
// decks, routes, walking with its looks, pause and resume, and the end of the level.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "AssetsManager.h"
#include "objects/CrowdFloor.h"
#include "objects/CustSlot.h"
#include "objects/custAdding.h"
#include "objects/items.h"
#include "platform/display/EventType.h"
#include "platform/display/Sprite.h"

// `Record` is the shop's customer record (a CustRecord with the shop's state and fields). A shop's
// manager derives from this, supplies its arrivals, its state steps and its looks, and keeps its
// rules on doors and rebuilt figures.
template <class Record>
class CustCrowd : public plat::Sprite {
public:
    using Slot = CustSlot<Record>;

    ~CustCrowd() override {
        for (Slot& s : arrayCust)
            if (s.figure) s.figure->removeEventListeners(plat::EventType::Touch);
    }

    // One slot per customer who came in during the level, in order of arrival; a leaver leaves an
    // empty slot. Whatever holds a customer across frames holds her record, not a figure.
    std::vector<Slot> arrayCust;
    std::vector<int> seatArr;        // deck of free seats
    std::vector<int> customerArray;  // deck of looks
    int custEnterTime = 20;          // counted frame at which the next customer comes in
    int custTimes = 0;               // frames counted towards it
    bool custEnterStart = false;     // while true nobody comes in (the guided level's only customers)
    float custSpeed = 0;             // walking step, device units, both axes

    // One played frame: arrivals, every customer's state step, then the walk.
    void custActions() {
        spawn();
        custAct();
        moveCusts();
    }

    // Every present customer's state step, in slot order.
    void custAct() {
        const std::size_t count = arrayCust.size();
        for (std::size_t i = 0; i < count; ++i)
            if (!arrayCust[i].empty() && arrayCust[i].figure) stateStep(i);
    }

    // Every walking customer takes one step.
    void moveCusts() {
        const std::size_t count = arrayCust.size();
        for (std::size_t i = 0; i < count; ++i)
            if (!arrayCust[i].empty() && arrayCust[i].figure && arrayCust[i].rec->walk) walkOne(i);
    }

    // Starts the route from currentNode to destPoint while `checking` is set.
    void checkNodes(std::size_t slot) {
        Record& c = rec(slot);
        if (!c.checking) return;
        const std::string& entry = crowdFloor_.routeEntry(c.currentNode, c.destPoint);
        const std::string first = c.route.start(entry, crowdFloor_.floorNodes(), crowdFloor_.stopName(c.destPoint));
        routeStarted(slot, first);
        c.walk = true;
        c.checking = false;
    }

    // A box opens or closes: every walking customer shows the still, or the walk again, of her way.
    void pausegames() { swapWalkLooks(true); }
    void unpausegames() { swapWalkLooks(false); }

    // The end of the level: every figure goes, and the list with them.
    void clearIntervals() {
        for (Slot& s : arrayCust) {
            if (!s.figure) continue;
            s.figure->removeEventListeners(plat::EventType::Touch);
            s.figure->removeFromParent(true);
        }
        arrayCust.clear();
    }

    // True when no slot holds a customer (also with no slot at all).
    bool allLeft() const {
        return std::all_of(arrayCust.begin(), arrayCust.end(), [](const Slot& s) { return s.empty(); });
    }

    custAdding* figure(std::size_t slot) const {
        return slot < arrayCust.size() ? arrayCust[slot].figure.get() : nullptr;
    }

    // The look deck of a level before shuffling: three looks up to level 3, four up to 7, then six.
    static std::vector<int> looksForLevel(int level) {
        if (level < 4) return {3, 2, 1};
        if (level <= 7) return {3, 2, 1, 4};
        return {3, 2, 1, 4, 5, 6};
    }

    // The level-1 pointer goes `dx`, `dy` design units from `target` and shows.
    void pointArrow(const plat::DisplayObject& target, float dx, float dy) {
        items* arrow = crowdFloor_.tutorialArrow();
        if (!arrow) return;
        arrow->setPosition(target.x() + static_cast<float>(AssetsManager::convertWidth(dx)),
                           target.y() + static_cast<float>(AssetsManager::convertHeight(dy)));
        arrow->setVisible(true);
    }

protected:
    explicit CustCrowd(CrowdFloor& floor) : crowdFloor_(floor) {}

    Record& rec(std::size_t slot) { return *arrayCust[slot].rec; }

    // The shop's level in play, and whether it is the guided first level.
    int level() const { return crowdFloor_.level(); }
    bool guided() const { return level() == 1; }

    // ---- what each shop supplies

    // Frames before an arrival at which the door opens.
    virtual int doorLead() const = 0;
    // The door before and at an arrival.
    virtual void doorBeforeArrival() = 0;
    virtual void doorAtArrival() {}
    // A customer comes in at the door.
    virtual void addCust() = 0;
    // The state step of the customer in a slot.
    virtual void stateStep(std::size_t slot) = 0;
    // A route began with the node `first`; a waypoint was reached with `next` to walk to.
    virtual void routeStarted(std::size_t, const std::string&) {}
    virtual void waypointReached(std::size_t, const std::string&) {}
    // The last node of a route was reached.
    virtual void checkingDestination(std::size_t slot) = 0;
    // The walk (or its still) of a way; "" for none.
    virtual std::string walkLook(const Record& c, Facing way, bool still) const = 0;
    // Rebuilds the figure in a slot with a new look; the record stays.
    virtual void changeLook(const std::string& look, std::size_t slot) = 0;

    // ---- shared pieces for the shops

    // The arrival clock: counts played frames while seats are free and the time is not up; with
    // nobody inside and the next arrival 20 or more frames away it comes 11 frames from now.
    void spawn() {
        if (custEnterStart || seatArr.empty() || crowdFloor_.timeIsUp()) return;
        ++custTimes;
        if (custEnterTime - custTimes >= 20 && allLeft()) {
            custEnterTime = 11;
            custTimes = 0;
        }
        if (custTimes == custEnterTime - doorLead()) doorBeforeArrival();
        if (custTimes < custEnterTime) return;
        doorAtArrival();
        addCust();
        custTimes = 0;
        if (guided())
            custEnterStart = true;
        else
            custEnterTime = static_cast<int>(std::floor(crowdFloor_.arrivalBase() + crowdFloor_.random01() * 100));
    }

    // Takes the first free seat (1 when none is left) and shuffles the rest.
    int takeSeat() {
        const int seat = seatArr.empty() ? 1 : seatArr.front();
        if (!seatArr.empty()) seatArr.erase(seatArr.begin());
        crowdFloor_.shuffle(seatArr);
        return seat;
    }

    // Takes the first look (1 when none is left); an emptied deck is filled again for the level.
    int takeLook() {
        const int look = customerArray.empty() ? 1 : customerArray.front();
        if (!customerArray.empty()) customerArray.erase(customerArray.begin());
        if (customerArray.empty()) customerArray = looksForLevel(level());
        return look;
    }

    // A new figure in `look` at the door node `door`, on the walkers' layer, in a new slot.
    custAdding& enterAt(const std::shared_ptr<Record>& c, int look, std::size_t door) {
        auto fig = std::make_shared<custAdding>("custFrontWalk", look, 0, c);
        crowdFloor_.figureLayer().addChild(fig);
        fig->anchorFeet();
        const NodeList& nodes = crowdFloor_.floorNodes();
        if (door < nodes.size()) fig->setPosition(nodes[door].x, nodes[door].y);
        c->currentNode = static_cast<int>(door);
        c->walk = true;
        c->facing = Facing::None;
        arrayCust.push_back(Slot{c, fig});
        return *fig;
    }

    // Replaces the figure in a slot by one in `look` on `layer`, at the same place and scale; the
    // old figure's cached frames are dropped and it goes with whatever is attached to it.
    custAdding& refigure(std::size_t slot, const std::string& look, plat::Sprite& layer) {
        Slot& s = arrayCust[slot];
        std::shared_ptr<custAdding> old = s.figure;
        if (old) AssetsManager::destroyAnimation(old->frameName);
        auto fig = std::make_shared<custAdding>(look, s.rec->custNum, s.rec->packNum, s.rec);
        fig->anchorFeet();
        if (old) {
            fig->setPosition(old->x(), old->y());
            fig->setScaleX(old->scaleX());
            fig->setScaleY(old->scaleY());
            old->removeEventListeners(plat::EventType::Touch);
            old->removeFromParent(true);
        }
        layer.addChild(fig);
        s.figure = fig;
        return *fig;
    }

    CrowdFloor& crowdFloor_;

private:
    void walkOne(std::size_t slot) {
        Slot& s = arrayCust[slot];
        const std::shared_ptr<Record> keep = s.rec;  // a look change or a leaving keeps her record alive
        Record& c = *keep;
        float x = s.figure->x(), y = s.figure->y();
        const WalkStep st = c.route.step(x, y, custSpeed, crowdFloor_.floorNodes());
        s.figure->setPosition(x, y);
        st.eachWay([&](Facing way) { face(slot, way); });
        if (st.arrived) {
            c.currentNode = c.arrayDest;
            c.facing = Facing::None;
            c.walk = false;
            checkingDestination(slot);
        } else if (st.reachedWaypoint) {
            waypointReached(slot, st.nextName);
        }
    }

    // Turns a walker to a way with a new figure, unless she faces it already.
    void face(std::size_t slot, Facing way) {
        Record& c = rec(slot);
        if (c.facing == way) return;
        const std::string look = walkLook(c, way, false);
        if (look.empty()) return;
        changeLook(look, slot);
        c.facing = way;
    }

    void swapWalkLooks(bool still) {
        for (std::size_t i = 0; i < arrayCust.size(); ++i) {
            if (arrayCust[i].empty() || !arrayCust[i].rec->walk) continue;
            const Record& c = rec(i);
            if (c.facing != Facing::None) changeLook(walkLook(c, c.facing, still), i);
        }
    }
};
