// What the dress customer manager uses of its play scene: layers, floor props, order queue, assistant.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "objects/FloorNode.h"

class items;
struct CustRecord;
namespace plat {
class Sprite;
}

class CustFloor {
public:
    // The scene's furniture tap handlers that the guided first level attaches one at a time.
    enum class Tap { Dress, Rooms, Counter, Packs, Cash };

    virtual ~CustFloor() = default;

    // Layers: the back furniture (`Bg`) and the figures (`Bg1`).
    virtual plat::Sprite& backLayer() = 0;
    virtual plat::Sprite& figureLayer() = 0;

    // Floor nodes T1..T27 then D1..D37 (`tileSprite`) and the route table entry from a row to a column.
    virtual const NodeList& floorNodes() const = 0;
    virtual const std::string& routeEntry(int row, int column) const = 0;

    // The rack after shuffling (`dressArr`), the rack dresses stand 1 first (`MainDressArr`) and the
    // bag kinds customers may ask for (`packArr`).
    virtual const std::vector<int>& rackTypes() const = 0;
    virtual std::vector<std::shared_ptr<items>> rackDresses() const = 0;
    virtual std::vector<int>& bagKinds() = 0;

    // dressingRoom1..6: rooms 1-3 free, then rooms 1-3 occupied.
    virtual items* room(int n) = 0;
    virtual items* counterProp() = 0;
    virtual items* bagType1() = 0;  // `pack2`
    virtual items* cashPile() = 0;
    // The door prop and the hangers (room 1..3, slot 1..3), replaced in place by the customers.
    virtual std::shared_ptr<items>& doorProp() = 0;
    virtual std::shared_ptr<items>& hanger(int room, int slot) = 0;
    // The hanger keys of the room style: empty (`hanger1`) or with a dress (`hanger2`).
    virtual std::string hangerKey(bool withDress) const = 0;
    // Remembers a prop the customers made, for the end of the level (`allItems`).
    virtual void keepProp(std::shared_ptr<items> prop) = 0;
    // Magazine 1 (`books1`) or 2 (`books`): shown again on its stand; nothing before its first pick-up.
    virtual void showMagazine(int n) = 0;

    // The level-1 pointer and the tap handlers it goes with.
    virtual items* tutorialArrow() = 0;
    virtual void attachTap(Tap tap, items& target) = 0;
    virtual int levelCount() const = 0;

    // Level state.
    virtual bool timeIsUp() const = 0;         // `reachTimeUp`
    virtual void addEarnings(int amount) = 0;  // `scored` += amount

    // The assistant: its location code and the escort report.
    virtual int assistantPosition() const = 0;
    virtual void reportCustomerReached() = 0;

    // The order queue: append one order naming a customer; the head's route column and prop.
    virtual void queueCustomer(int column, int row, std::shared_ptr<CustRecord> customer) = 0;
    virtual int headColumn() const = 0;   // -1 when the queue is empty
    virtual items* headProp() const = 0;  // nullptr when the head names no prop

    // Depth sort of the figure layer, and the scene's shuffle and random draw.
    virtual void sortFigures() = 0;
    virtual void shuffle(std::vector<int>& deck) = 0;
    virtual double random01() = 0;
    virtual void playSound(const std::string& name) = 0;
};
