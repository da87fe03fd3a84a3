// What the dress shop's assistant uses of its play scene: its layer, the nodes and routes, the order
// queue, the furniture it serves, the customers present, the level and its pointer.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "objects/FloorNode.h"

class items;
struct DressCust;
struct Order;
namespace plat {
class Sprite;
}

class HeroFloor {
public:
    virtual ~HeroFloor() = default;

    // The figures' layer (`Bg1`), none before the floor is built.
    virtual plat::Sprite* assistantLayer() = 0;
    // Floor nodes T1..T27 then D1..D37, and the checked route table cell from a row to a column.
    virtual const NodeList& floorNodes() const = 0;
    virtual const std::string& routeCell(int row, int column) const = 0;
    // The assistant's route row (`currentNode`) and its next node (`destNode`), kept by the scene.
    virtual int assistantRow() const = 0;
    virtual void setAssistantRow(int row) = 0;
    virtual void setAssistantNext(const FloorNode& node) = 0;

    // The order queue: the head (none when the queue is empty), and removing it.
    virtual const Order* headOrder() const = 0;
    virtual void popOrder() = 0;

    // dressingRoom1..6 (rooms 1-3 free, then occupied) and the counter.
    virtual items* room(int n) = 0;
    virtual items* counterProp() = 0;
    // Magazine 1 or 2 shown again on its stand.
    virtual void showMagazine(int n) = 0;
    // The customers present, in slot order.
    virtual std::vector<std::shared_ptr<DressCust>> customersPresent() const = 0;

    // The level in play (1 is the guided one); there the pointer goes to room 1's occupied picture,
    // which then takes room taps.
    virtual int level() const = 0;
    virtual void pointAtRoom1() = 0;
    // Play is halted: clips built now start still.
    virtual bool halted() const = 0;
};
